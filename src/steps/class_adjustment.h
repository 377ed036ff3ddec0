// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quillmere {

class MessageBox;
class RandomSource;
class Sheet;

inline constexpr std::string_view classAlreadyChosenMessage =
    "The character class has already been chosen";

// A Strength percentile from one draw in [0, 1): 1 to 100.
int percentileFromDraw(float draw);

// "Class Adjustment": records the class category, fills the spell-caster
// fields for a mage or illusionist, gives the fighting classes their
// Constitution hit point bonus and, at Strength 18, an exceptional Strength
// percentile, and locks a fighter, paladin or ranger that meets its minimums.
// Once a class is locked a click only says so and puts it back into the picker.
void adjustForClass(Sheet& sheet, MessageBox& messages, RandomSource& random);

} // namespace quillmere
