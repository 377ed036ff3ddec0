// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/words.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quillmere {

// The four creation steps, each run by one button on the sheet (and by
// anything else that runs the same step: a menu entry, a shortcut, a party
// being made).
enum class Step : unsigned char {
    None,
    GenerateStatistics,
    RacialAdjustment,
    ClassAdjustment,
    HitPointsAndGold,
};
inline constexpr std::size_t stepCount = static_cast<std::size_t>(Step::HitPointsAndGold) + 1;

// What each step is called, on its button and wherever it is named.
inline constexpr std::array<std::string_view, stepCount> stepNames{
    "", trNoop("Steps", "Generate Statistics"), trNoop("Steps", "Racial Adjustment"),
    trNoop("Steps", "Class Adjustment"), trNoop("Steps", "Roll Hit Points and Gold")};

constexpr std::string_view nameOf(Step step) {
    return stepNames[static_cast<std::size_t>(step)];
}

// The step's name in the user's language.
inline std::string_view shownNameOf(Step step) {
    return translated("Steps", nameOf(step));
}

} // namespace quillmere
