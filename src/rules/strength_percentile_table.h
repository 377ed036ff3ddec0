// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

namespace quillmere {

// Exceptional Strength: a fighter with Strength 18 rolls a percentile, and
// its row replaces the Strength row. The ranges overlap for fractions between
// neighbours (50.5 holds both of the first two rows); the later row wins.
// clang-format off
inline constexpr RuleTable<6, 5> strengthPercentileTable{
    Field::STPD,
    {Field::STHP, Field::STDA, Field::STWA, Field::STMP, Field::STOD, Field::STBL},
    {{
        //  Percentile         Hit  Dam  Wgt    Max    Open  Bend
        {between(0, 51),     {"1", "3", "135", "280", "12", "20"}},
        {between(50, 76),    {"2", "3", "160", "305", "13", "25"}},
        {between(75, 91),    {"2", "4", "185", "330", "14", "30"}},
        {between(90, 100),   {"2", "5", "235", "380", "15", "35"}},
        {equalTo({100}),     {"3", "6", "335", "480", "16", "40"}},
    }}};
// clang-format on

static_assert(allIntegerText(strengthPercentileTable));
static_assert(rowShownFor(strengthPercentileTable, 50.5) == &strengthPercentileTable.rows[1]);
static_assert(!rowShownFor(strengthPercentileTable, 0) &&
              !rowShownFor(strengthPercentileTable, 101));

} // namespace quillmere
