// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quillmere {

class MessageBox;
class Sheet;

inline constexpr std::string_view raceAlreadyChosenMessage =
    "The character race has already been chosen";

// "Racial Adjustment": if the race in the race picker meets its minimums,
// applies its ability changes and locks the race. Once a race is locked a
// click only says so and puts the locked race back into the picker.
void adjustForRace(Sheet& sheet, MessageBox& messages);

} // namespace quillmere
