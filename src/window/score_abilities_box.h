// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rolling_methods.h"

#include <QGroupBox>
#include <array>
#include <cstddef>

class QComboBox;

namespace quillmere {

class ArrangementModel;

// Methods III to V: each ability's row, with the list of the pool's scores
// to choose its own from. A score dragged onto the row goes to the ability.
class ScoreAbilitiesBox final : public QGroupBox {
    Q_OBJECT

public:
    ScoreAbilitiesBox(const ArrangementModel& model, QWidget* parent);

    // Each list shows its ability's score, and each entry where it is now.
    void refresh();
    QComboBox* firstList() const { return pickers_.front(); }

signals:
    void dropped(std::size_t ability, std::size_t score);
    // The player chose a score from the ability's list (arrowing or typing
    // through it tries each in turn).
    void tried(std::size_t ability, std::size_t score);
    // A list lost the focus to anything but its own popup: trying ends.
    void listLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ArrangementModel& arrangement_;
    std::array<QComboBox*, abilityCount> pickers_{};
};

} // namespace quillmere
