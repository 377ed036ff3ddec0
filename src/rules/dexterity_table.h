// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

namespace quillmere {

// Dexterity: reaction adjustment, missile attack adjustment and defensive
// adjustment. The defensive adjustment is an armour class change, so a bonus
// is negative: the penalties at the low end are positive, the bonuses at the
// high end carry their minus sign.
// clang-format off
inline constexpr RuleTable<3, 12> dexterityTable{
    Field::DEX,
    {Field::DXRA, Field::DXMA, Field::DXDA},
    {{
        //  Dexterity                          Reac  Miss  Def
        {equalTo({1}),                       {"-6", "-6", "5"}},
        {equalTo({2}),                       {"-4", "-4", "5"}},
        {equalTo({3}),                       {"-3", "-3", "4"}},
        {equalTo({4}),                       {"-2", "-2", "3"}},
        {equalTo({5}),                       {"-1", "-1", "2"}},
        {equalTo({6}),                       {"0",  "0",  "1"}},
        {equalTo({7, 8, 9, 10, 11, 12, 13, 14}), {"0", "0", "0"}},
        {equalTo({15}),                      {"0",  "0",  "-1"}},
        {equalTo({16}),                      {"1",  "1",  "-2"}},
        {equalTo({17}),                      {"2",  "2",  "-3"}},
        {equalTo({18}),                      {"2",  "2",  "-4"}},
        {equalTo({19}),                      {"3",  "3",  "-4"}},
    }}};
// clang-format on

static_assert(allIntegerText(dexterityTable));

} // namespace quillmere
