// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quillmere {

// The races and classes a character can take, in the order the pickers offer
// them (not sorted). The steps compare the picker text with these names
// exactly: case and blanks count.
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

constexpr bool isRace(std::string_view name) {
    return std::ranges::find(raceList, name) != raceList.end();
}

constexpr bool isClass(std::string_view name) {
    return std::ranges::find(classList, name) != classList.end();
}

} // namespace quillmere
