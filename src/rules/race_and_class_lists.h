// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quillmere {

// The races and classes a character can take, in the order the pickers offer
// them (not sorted). The steps compare what a picker names (pickedName) with
// these names exactly: case counts.
inline constexpr std::array<std::string_view, 6> raceList{
    trNoop("Names", "Dwarf"),    trNoop("Names", "Elf"),      trNoop("Names", "Gnome"),
    trNoop("Names", "Half-elf"), trNoop("Names", "Halfling"), trNoop("Names", "Human"),
};

inline constexpr std::array<std::string_view, 21> classList{
    trNoop("Names", "Fighter"),
    trNoop("Names", "Mage"),
    trNoop("Names", "Thief"),
    trNoop("Names", "Cleric"),
    trNoop("Names", "Ranger"),
    trNoop("Names", "Illusionist"),
    trNoop("Names", "Druid"),
    trNoop("Names", "Bard"),
    trNoop("Names", "Paladin"),
    trNoop("Names", "Fighter/Thief"),
    trNoop("Names", "Fighter/Cleric"),
    trNoop("Names", "Fighter/Mage"),
    trNoop("Names", "Mage/Thief"),
    trNoop("Names", "Fighter/Mage/Thief"),
    trNoop("Names", "Fighter/Illusionist"),
    trNoop("Names", "Cleric/Illusionist"),
    trNoop("Names", "Cleric/Thief"),
    trNoop("Names", "Illusionist/Thief"),
    trNoop("Names", "Cleric/Ranger"),
    trNoop("Names", "Cleric/Mage"),
    trNoop("Names", "Fighter/Mage/Cleric"),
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

// A race's, class's, alignment's or thieving skill's name, or a picker's
// first text, in the user's language; any other text as it stands. The
// sheet and its file keep the names as the lists write them.
inline std::string_view shownName(std::string_view name) {
    return translated("Names", name);
}

constexpr bool isRace(std::string_view name) {
    return std::ranges::find(raceList, name) != raceList.end();
}

constexpr bool isClass(std::string_view name) {
    return std::ranges::find(classList, name) != classList.end();
}

} // namespace quillmere
