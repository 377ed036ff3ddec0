// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rolling_methods.h"

#include <QGroupBox>
#include <array>
#include <cstddef>

class QLabel;

namespace quillmere {

class AbilityDropTarget;
class ArrangementModel;

// Method VI: each ability's row with its total and the dice that make it. A
// die dragged onto the row goes to the ability.
class DiceAbilitiesBox final : public QGroupBox {
    Q_OBJECT

public:
    // rowHeight: as roomy a place to drop a die on as a row with a list.
    DiceAbilitiesBox(const ArrangementModel& model, int rowHeight, QWidget* parent);

    void refresh();

signals:
    void dropped(std::size_t ability, std::size_t die);

private:
    const ArrangementModel& arrangement_;
    std::array<AbilityDropTarget*, abilityCount> targets_{};
    std::array<QLabel*, abilityCount> totals_{};
    std::array<QLabel*, abilityCount> dice_{};
};

} // namespace quillmere
