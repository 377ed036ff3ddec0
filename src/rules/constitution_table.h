// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

namespace quillmere {

// Constitution: hit point adjustment per die, system shock and resurrection
// survival (percent), poison save adjustment. No row above 18.
// clang-format off
inline constexpr RuleTable<4, 18> constitutionTable{
    Field::CON,
    {Field::CNHP, Field::CNSS, Field::CNRS, Field::CNPS},
    {{
        //  Constitution   HP    Shock  Surv   Poison
        {equalTo({1}),   {"-3", "25", "30",  "-2"}},
        {equalTo({2}),   {"-2", "30", "35",  "-1"}},
        {equalTo({3}),   {"-2", "35", "40",  "0"}},
        {equalTo({4}),   {"-1", "40", "45",  "0"}},
        {equalTo({5}),   {"-1", "45", "50",  "0"}},
        {equalTo({6}),   {"-1", "50", "55",  "0"}},
        {equalTo({7}),   {"0",  "55", "60",  "0"}},
        {equalTo({8}),   {"0",  "60", "65",  "0"}},
        {equalTo({9}),   {"0",  "65", "70",  "0"}},
        {equalTo({10}),  {"0",  "70", "75",  "0"}},
        {equalTo({11}),  {"0",  "75", "80",  "0"}},
        {equalTo({12}),  {"0",  "80", "85",  "0"}},
        {equalTo({13}),  {"0",  "85", "90",  "0"}},
        {equalTo({14}),  {"0",  "88", "92",  "0"}},
        {equalTo({15}),  {"1",  "90", "94",  "0"}},
        {equalTo({16}),  {"2",  "95", "96",  "0"}},
        {equalTo({17}),  {"2",  "97", "98",  "0"}},
        {equalTo({18}),  {"2",  "99", "100", "1"}},
    }}};
// clang-format on

static_assert(allIntegerText(constitutionTable));
static_assert(!rowShownFor(constitutionTable, 19));

} // namespace quillmere
