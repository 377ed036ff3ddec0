// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "rules/race_and_class_lists.h"
#include "rules/rule_table.h"
#include "sheet/field.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The thieving skills of a first-level character, in percent, in the order
// the sheet shows them.
inline constexpr std::size_t skillCount = 8;
using SkillValues = std::array<int, skillCount>;

struct ThievingSkill {
    std::string_view name;
    Field points; // the points the player added to it
    Field total;  // what the character has
};

inline constexpr std::array<ThievingSkill, skillCount> thievingSkills{{
    {trNoop("Names", "Pick Pockets"), Field::TPPP, Field::TSPP},
    {trNoop("Names", "Open Locks"), Field::TPOL, Field::TSOL},
    {trNoop("Names", "Find/Remove Traps"), Field::TPFT, Field::TSFT},
    {trNoop("Names", "Move Silently"), Field::TPMS, Field::TSMS},
    {trNoop("Names", "Hide in Shadows"), Field::TPHS, Field::TSHS},
    {trNoop("Names", "Detect Noise"), Field::TPDN, Field::TSDN},
    {trNoop("Names", "Climb Walls"), Field::TPCW, Field::TSCW},
    {trNoop("Names", "Read Languages"), Field::TPRL, Field::TSRL},
}};

// What a class that has the skills starts with: which skills it has, their
// base, and the points the player adds at first level.
struct SkillClass {
    std::string_view singleClass;
    std::array<bool, skillCount> has;
    SkillValues base;
    int points;
};

// clang-format off
inline constexpr std::array<SkillClass, 2> skillClasses{{
    //                 PP    OL    F/RT  MS    HS    DN    CW    RL
    {"Thief", {true,  true,  true,  true,  true,  true, true, true},
              {15,    10,    5,     10,    5,     15,   60,   0},    60},
    {"Bard",  {true,  false, false, false, false, true, true, true},
              {10,    0,     0,     0,     0,     20,   50,   5},    20},
}};

// The racial adjustments; a race not listed has none.
struct SkillRace {
    std::string_view race;
    SkillValues adjustment;
};

inline constexpr std::array<SkillRace, 5> skillRaces{{
    //                PP   OL   F/RT  MS   HS   DN   CW   RL
    {"Dwarf",       {0,   10,  15,   0,   0,   0,  -10,  -5}},
    {"Elf",         {5,   -5,  0,    5,   10,  5,   0,   0}},
    {"Gnome",       {0,   5,   10,   5,   5,   10, -15,  0}},
    {"Half-elf",    {10,  0,   0,    0,   5,   0,   0,   0}},
    {"Halfling",    {5,   5,   5,    10,  15,  5,  -15, -5}},
}};

// The Dexterity adjustments of the first five skills; the other three have
// none. A Dexterity below 9 is taken as 9.
inline constexpr RuleTable<5, 9> skillDexterityTable{
    Field::DEX,
    {Field::TSPP, Field::TSOL, Field::TSFT, Field::TSMS, Field::TSHS},
    {{
        //  Dexterity                    PP     OL     F/RT   MS     HS
        {between(-1000, 10),          {"-15", "-10", "-10", "-20", "-10"}},
        {equalTo({10}),               {"-10", "-5",  "-10", "-15", "-5"}},
        {equalTo({11}),               {"-5",  "0",   "-5",  "-10", "0"}},
        {equalTo({12}),               {"0",   "0",   "0",   "-5",  "0"}},
        {equalTo({13, 14, 15}),       {"0",   "0",   "0",   "0",   "0"}},
        {equalTo({16}),               {"0",   "5",   "0",   "0",   "0"}},
        {equalTo({17}),               {"5",   "10",  "0",   "5",   "5"}},
        {equalTo({18}),               {"10",  "15",  "5",   "10",  "10"}},
        {equalTo({19}),               {"15",  "20",  "10",  "15",  "15"}},
    }}};
// clang-format on

static_assert(allIntegerText(skillDexterityTable));

// The player's points at first level: no more than this to one skill, and no
// skill above the cap.
inline constexpr int mostPointsToOneSkill = 30;
inline constexpr int highestSkill = 95;

// The skills of a class-list entry: a Thief's for any entry with a Thief, a
// Bard's for a Bard; nothing for an entry without either or no entry at all.
constexpr const SkillClass* skillClassOf(std::string_view classEntry) {
    const auto classes = classesOf(classEntry);
    if (!classes)
        return nullptr;
    for (const SkillClass& skills : skillClasses)
        if (std::ranges::find(*classes, skills.singleClass, &SingleClass::name) != classes->end())
            return &skills;
    return nullptr;
}

constexpr SkillValues raceSkillAdjustment(std::string_view race) {
    const auto found = std::ranges::find(skillRaces, race, &SkillRace::race);
    return found == skillRaces.end() ? SkillValues{} : found->adjustment;
}

static_assert(std::ranges::all_of(skillRaces,
                                  [](const SkillRace& row) { return isRace(row.race); }));
static_assert(skillClassOf("Fighter/Mage/Thief") == &skillClasses[0]);
static_assert(skillClassOf("Bard") == &skillClasses[1] && !skillClassOf("Fighter/Mage"));

} // namespace quillmere
