// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// Which classes each race may take, and how far each may rise in it.

// The single classes in the order the race table's columns give them.
inline constexpr std::array<std::string_view, 9> raceClassColumns{
    "Fighter", "Paladin", "Ranger", "Cleric", "Druid", "Mage", "Illusionist", "Thief", "Bard",
};

// A race's highest level in one class: a level, none at all, or no limit.
inline constexpr int classNotAllowed = -1;
inline constexpr int unlimitedLevel = 0;
// What the sheet keeps for no limit; shownMaximumLevel() shows it in the
// user's language.
inline constexpr std::string_view unlimitedWord = trNoop("Rules", "unlimited");

struct RaceClasses {
    std::string_view race;
    std::string_view plural; // "Dwarves", as a refusal names them
    std::array<int, raceClassColumns.size()> maximumLevels;
    std::array<std::string_view, 8> multiClasses; // unused slots are empty
};

constexpr RaceClasses raceClasses(std::string_view race, std::string_view plural,
                                  std::array<int, raceClassColumns.size()> maximumLevels,
                                  std::initializer_list<std::string_view> multiClasses) {
    // Every slot given: GCC 12 will not evaluate a table whose slots were left to
    // their defaults.
    RaceClasses made{race, plural, maximumLevels, {"", "", "", "", "", "", "", ""}};
    std::ranges::copy(multiClasses, made.multiClasses.begin()); // more than eight fails to compile
    return made;
}

// clang-format off
inline constexpr auto raceClassTable = [] {
    constexpr int no = classNotAllowed;
    constexpr int U = unlimitedLevel;
    return std::array{
        //                         Fighter Paladin Ranger Cleric Druid Mage Illus Thief Bard
        raceClasses("Dwarf",    trNoop("Plurals", "Dwarves"),    {15,    no,     no,    10,    no,   no,  no,   12,   no},
         {"Fighter/Thief", "Fighter/Cleric"}),
        raceClasses("Elf",      trNoop("Plurals", "Elves"),      {12,    no,     15,    12,    no,   15,  no,   12,   no},
         {"Fighter/Mage", "Fighter/Thief", "Mage/Thief", "Fighter/Mage/Thief"}),
        raceClasses("Gnome",    trNoop("Plurals", "Gnomes"),     {11,    no,     no,    9,     no,   no,  15,   13,   no},
         {"Fighter/Thief", "Fighter/Cleric", "Fighter/Illusionist", "Cleric/Illusionist",
          "Cleric/Thief", "Illusionist/Thief"}),
        raceClasses("Half-elf", trNoop("Plurals", "Half-elves"), {14,    no,     16,    14,    9,    12,  no,   12,   U},
         {"Fighter/Thief", "Fighter/Cleric", "Fighter/Mage", "Mage/Thief", "Fighter/Mage/Thief",
          "Cleric/Ranger", "Cleric/Mage", "Fighter/Mage/Cleric"}),
        raceClasses("Halfling", trNoop("Plurals", "Halflings"),  {9,     no,     no,    8,     no,   no,  no,   15,   no},
         {"Fighter/Thief"}),
        // Humans change class instead of taking several at once.
        raceClasses("Human",    trNoop("Plurals", "Humans"),     {U,     U,      U,     U,     U,    U,   U,    U,    U},
         {}),
    };
}();
// clang-format on

// The plural of each single class, as a refusal names it.
inline constexpr std::array<std::string_view, raceClassColumns.size()> classPlurals{
    trNoop("Plurals", "Fighters"),     trNoop("Plurals", "Paladins"), trNoop("Plurals", "Rangers"),
    trNoop("Plurals", "Clerics"),      trNoop("Plurals", "Druids"),   trNoop("Plurals", "Mages"),
    trNoop("Plurals", "Illusionists"), trNoop("Plurals", "Thieves"),  trNoop("Plurals", "Bards"),
};

// A race picker's text is read as what it names (pickedName).
constexpr const RaceClasses* raceClassesOf(std::string_view race) {
    const auto found = std::ranges::find(raceClassTable, pickedName(race), &RaceClasses::race);
    return found == raceClassTable.end() ? nullptr : &*found;
}

constexpr std::size_t classColumn(std::string_view singleClass) {
    return static_cast<std::size_t>(std::ranges::find(raceClassColumns, singleClass) -
                                    raceClassColumns.begin());
}

// Whether a race may take a class-list entry. A text that names no race or
// no class on the lists is not refused: it is the steps' own to refuse. Both
// are read as what the pickers name (pickedName).
constexpr bool mayTake(std::string_view race, std::string_view classEntry) {
    race = pickedName(race);
    classEntry = pickedName(classEntry);
    // By place in the table, not by pointer: a pointer's test for null is not
    // a constant expression where a sanitizer instruments it.
    const auto found = std::ranges::find(raceClassTable, race, &RaceClasses::race);
    const auto classes = classesOf(classEntry);
    if (found == raceClassTable.end() || !classes)
        return true;
    const RaceClasses& row = *found;
    if (classes->count == 1)
        return row.maximumLevels[classColumn(classEntry)] != classNotAllowed;
    return std::ranges::find(row.multiClasses, classEntry) != row.multiClasses.end();
}

// "Dwarves cannot be Mages.", or nothing when the race may take the class.
std::optional<std::string> classRefusal(std::string_view race, std::string_view classEntry);

// The race's highest level in each of the entry's classes: "12", "unlimited",
// "15/12" for several; empty when the race may not take the class or the
// texts name no race or class.
// A maximum level text as the sheet keeps it, in the user's language:
// "15/unbegrenzt".
std::string shownMaximumLevel(std::string_view text);

std::string maximumLevelText(std::string_view race, std::string_view classEntry);

consteval bool raceClassTableIsConsistent() {
    for (std::size_t i = 0; i < raceClassTable.size(); ++i) {
        if (raceClassTable[i].race != raceList[i])
            return false; // the pickers' order
        for (const std::string_view entry : raceClassTable[i].multiClasses)
            if (!entry.empty() && (!classesOf(entry) || classesOf(entry)->count < 2))
                return false;
    }
    for (const std::string_view single : raceClassColumns)
        if (!classesOf(single) || classesOf(single)->count != 1)
            return false;
    // Each class of a multi-class entry is one the race may take alone.
    for (const RaceClasses& row : raceClassTable)
        for (const std::string_view entry : row.multiClasses)
            if (const auto classes = classesOf(entry); !entry.empty() && classes)
                for (const SingleClass& single : *classes)
                    if (row.maximumLevels[classColumn(single.name)] == classNotAllowed)
                        return false;
    return true;
}
static_assert(raceClassTableIsConsistent());
static_assert(mayTake("Elf", "Fighter/Mage/Thief") && !mayTake("Dwarf", "Mage"));
static_assert(!mayTake("Human", "Fighter/Mage") && mayTake("Human", "Paladin"));
static_assert(mayTake("Select Race", "Mage") && mayTake("Dwarf", "Select Class"));
static_assert(!mayTake("Dwarf ", "Paladin ") && !mayTake(" Human", "Fighter/Mage"));

} // namespace quillmere
