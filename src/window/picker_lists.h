// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace quillmere {

// The entries of the two pickers, in the order they are offered (not sorted).
// The steps compare the picker text with these names exactly.
inline constexpr std::array<std::string_view, 6> raceList{
    "Dwarf", "Elf", "Gnome", "Half-elf", "Halfling", "Human",
};

inline constexpr std::array<std::string_view, 21> classList{
    "Fighter",
    "Mage",
    "Thief",
    "Cleric",
    "Ranger",
    "Illusionist",
    "Druid",
    "Bard",
    "Paladin",
    "Fighter/Thief",
    "Fighter/Cleric",
    "Fighter/Mage",
    "Mage/Thief",
    "Fighter/Mage/Thief",
    "Fighter/Illusionist",
    "Cleric/Illusionist",
    "Cleric/Thief",
    "Illusionist/Thief",
    "Cleric/Ranger",
    "Cleric/Mage",
    "Fighter/Mage/Cleric",
};

} // namespace quillmere
