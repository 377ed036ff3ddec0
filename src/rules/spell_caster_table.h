// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

namespace quillmere {

// Intelligence for magic-users and illusionists: maximum spell level, chance
// to learn a spell (percent), maximum number of spells per level and
// immunity to illusions. Only the class step applies it.
// clang-format off
inline constexpr RuleTable<4, 11> spellCasterTable{
    Field::INL,
    {Field::INML, Field::INCL, Field::INMS, Field::INII},
    {{
        //  Intelligence  Level   Learn  Spells  Immunity
        {equalTo({9}),  {"4th", "35", "6",   "Zero-Level"}},
        {equalTo({10}), {"5th", "40", "7",   "Zero-Level"}},
        {equalTo({11}), {"5th", "45", "7",   "Zero-Level"}},
        {equalTo({12}), {"6th", "50", "7",   "Zero-Level"}},
        {equalTo({13}), {"6th", "55", "9",   "Zero-Level"}},
        {equalTo({14}), {"7th", "60", "9",   "Zero-Level"}},
        {equalTo({15}), {"7th", "65", "11",  "Zero-Level"}},
        {equalTo({16}), {"8th", "70", "11",  "Zero-Level"}},
        {equalTo({17}), {"8th", "75", "14",  "Zero-Level"}},
        {equalTo({18}), {"9th", "85", "18",  "Zero-Level"}},
        {equalTo({19}), {"9th", "95", "All", "Zero-Level"}},
    }}};
// clang-format on

} // namespace quillmere
