// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

#include <array>
#include <string_view>

namespace quillmere {

class Sheet;

// The saving throw fields, in the order of the group table's columns.
inline constexpr std::array savingThrowFields{Field::SVPP, Field::SVRS, Field::SVPE, Field::SVBW,
                                              Field::SVSP};

// The racial saving throw bonus by Constitution, for the races that have one.
// clang-format off
inline constexpr RuleTable<1, 5> racialSaveBonusTable{
    Field::CON,
    {Field::SVRB},
    {{
        //  Constitution        Bonus
        {equalTo({4, 5, 6}),      {"+1"}},
        {equalTo({7, 8, 9, 10}),  {"+2"}},
        {equalTo({11, 12, 13}),   {"+3"}},
        {equalTo({14, 15, 16, 17}), {"+4"}},
        {equalTo({18, 19}),       {"+5"}},
    }}};
// clang-format on

// What each race's bonus is against.
struct RacialSaveBonus {
    std::string_view race;
    std::string_view against;
};

inline constexpr std::array<RacialSaveBonus, 3> racialSaveBonuses{{
    {"Dwarf", "vs magic and poison"}, // rods, staves, wands and spells, and poison
    {"Halfling", "vs magic and poison"},
    {"Gnome", "vs magic"}, // rods, staves, wands and spells
}};

// The five saving throws and THAC0 of the class the class picker names, the
// best of each column for several classes; empty for a text that names no
// class on the list.
void applySavingThrows(Sheet& sheet);

// The racial saving throw bonus of the accepted race at the sheet's
// Constitution ("+4 vs magic and poison"); empty while no race with one is
// accepted or the Constitution has no row.
void applyRacialSaveBonus(Sheet& sheet);

} // namespace quillmere
