// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

namespace quillmere {

// Intelligence: the number of languages the character may learn. The ranges
// overlap for fractions (8.5 holds the second and third rows); the later row
// wins.
// clang-format off
inline constexpr RuleTable<1, 9> languageTable{
    Field::INL,
    {Field::INNL},
    {{
        //  Intelligence           Languages
        {equalTo({1}),           {"0"}},
        {between(0, 9, {1}),     {"1"}},
        {between(8, 12),         {"2"}},
        {between(11, 14),        {"3"}},
        {between(13, 16),        {"4"}},
        {equalTo({16}),          {"5"}},
        {equalTo({17}),          {"6"}},
        {equalTo({18}),          {"7"}},
        {equalTo({19}),          {"8"}},
    }}};
// clang-format on

static_assert(allIntegerText(languageTable));
static_assert(rowShownFor(languageTable, 8.5)->texts[0] == "2");
static_assert(rowShownFor(languageTable, 1)->texts[0] == "0");
static_assert(!rowShownFor(languageTable, 16.5) && !rowShownFor(languageTable, 20));

} // namespace quillmere
