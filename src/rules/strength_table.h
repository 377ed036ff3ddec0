// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rule_table.h"

namespace quillmere {

// Strength: hit probability, damage adjustment, weight allowance, maximum
// press, open doors (in 6) and bend bars / lift gates (percent).
// clang-format off
inline constexpr RuleTable<6, 12> strengthTable{
    Field::STG,
    {Field::STHP, Field::STDA, Field::STWA, Field::STMP, Field::STOD, Field::STBL},
    {{
        //  Strength          Hit    Dam    Wgt    Max    Open   Bend
        {equalTo({1}),      {"-5", "-4", "1",   "3",   "1",  "0"}},
        {equalTo({2}),      {"-3", "-2", "1",   "5",   "1",  "0"}},
        {equalTo({3}),      {"-3", "-1", "5",   "10",  "2",  "0"}},
        {equalTo({4, 5}),   {"-2", "-1", "10",  "25",  "3",  "0"}},
        {equalTo({6, 7}),   {"-1", "0",  "20",  "55",  "4",  "0"}},
        {equalTo({8, 9}),   {"0",  "0",  "35",  "90",  "5",  "1"}},
        {equalTo({10, 11}), {"0",  "0",  "40",  "115", "6",  "2"}},
        {equalTo({12, 13}), {"0",  "0",  "45",  "140", "7",  "4"}},
        {equalTo({14, 15}), {"0",  "0",  "55",  "170", "8",  "7"}},
        {equalTo({16}),     {"0",  "1",  "70",  "195", "9",  "10"}},
        {equalTo({17}),     {"1",  "1",  "85",  "220", "10", "13"}},
        {equalTo({18}),     {"1",  "2",  "110", "255", "11", "16"}},
    }}};
// clang-format on

static_assert(allIntegerText(strengthTable));
static_assert(!rowShownFor(strengthTable, 0) && !rowShownFor(strengthTable, 19) &&
              !rowShownFor(strengthTable, 4.5));

} // namespace quillmere
