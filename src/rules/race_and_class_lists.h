// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quillmere {

// The races and classes a character can take, in the order the pickers offer
// them (not sorted). The steps compare what a picker names (pickedName) with
// these names exactly: case counts.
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

// What a race or class picker's text names: the text without the blanks
// around it, so that "Paladin " is the Paladin and not an unknown class that
// escapes the Paladin's minimums. Every reader of a picker's text reads it so.
constexpr std::string_view pickedName(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

static_assert(pickedName(" Dwarf \t") == "Dwarf" && pickedName("  ").empty() &&
              pickedName("Fighter/Mage") == "Fighter/Mage");

constexpr bool isRace(std::string_view name) {
    return std::ranges::find(raceList, name) != raceList.end();
}

constexpr bool isClass(std::string_view name) {
    return std::ranges::find(classList, name) != classList.end();
}

} // namespace quillmere
