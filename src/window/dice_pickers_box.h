// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <cstddef>
#include <optional>
#include <vector>

class QComboBox;

namespace quillmere {

class ArrangementModel;

// Method VI: each die with the list of the abilities it may go to, and
// Unused. Up and Down step over the abilities it cannot go to.
class DicePickersBox final : public QGroupBox {
    Q_OBJECT

public:
    DicePickersBox(const ArrangementModel& model, QWidget* parent);

    // Each list shows where its die is, and each entry what the ability would
    // be with the die.
    void refresh();
    QComboBox* firstList() const { return pickers_.front(); }

signals:
    // The player chose the die's place: an ability, or unused.
    void picked(std::size_t die, std::optional<std::size_t> ability);
    // Up (-1) or Down (1) on the die's list.
    void stepped(std::size_t die, int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ArrangementModel& arrangement_;
    std::vector<QComboBox*> pickers_;
};

} // namespace quillmere
