// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/words.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// The ways a table rolls the six abilities; the hidden seventh is rolled
// 3d6 under every one.
enum class RollingMethod : unsigned char { I, II, III, IV, V, VI };

struct MethodRow {
    RollingMethod method;
    std::string_view numeral;
    std::string_view name; // the numeral and the dice, as the record names it
    int scores;            // scores rolled: one for each ability in order, or a pool
    int dicePerScore;      // six-sided dice summed for each score
    bool bestOfTwo;        // two scores for each ability, the better kept
    bool dropLowest;       // the lowest die of each score dropped
    bool arranged;         // the player puts the scores (or dice) where they like
};

// Method VI: every ability starts at this, and the player adds each of the
// dice whole to an ability of their choice, none above the cap; a die may be
// left unused.
inline constexpr int pointBuyStart = 8;
inline constexpr int pointBuyDice = 7;
inline constexpr int pointBuyCap = 18;

// The scores method IV keeps of the twelve it rolls.
inline constexpr int abilityCount = 6;

// clang-format off
inline constexpr std::array<MethodRow, 6> methodTable{{
    //                     Numeral  Name  Scores  Dice  Best of 2  Drop   Arranged
    {RollingMethod::I,   "I",   trNoop("Methods", "I: 3d6 for each ability, in order"),                6,  3, false, false, false},
    {RollingMethod::II,  "II",  trNoop("Methods", "II: 3d6 twice for each ability, the better kept"),  12, 3, true,  false, false},
    {RollingMethod::III, "III", trNoop("Methods", "III: 3d6 six times, arranged"),                     6,  3, false, false, true},
    {RollingMethod::IV,  "IV",  trNoop("Methods", "IV: 3d6 twelve times, six kept and arranged"),      12, 3, false, false, true},
    {RollingMethod::V,   "V",   trNoop("Methods", "V: 4d6, lowest dropped, arranged"),                 6,  4, false, true,  true},
    {RollingMethod::VI,  "VI",  trNoop("Methods", "VI: every ability 8, 7d6 added as you choose"),     0,  0, false, false, true},
}};
// clang-format on

constexpr const MethodRow& rowOf(RollingMethod method) {
    return methodTable[static_cast<std::size_t>(method)];
}

// The method's name in the user's language.
inline std::string_view shownMethodName(const MethodRow& row) {
    return translated("Methods", row.name);
}

// The dice of the method's name in the user's language, after its numeral.
inline std::string_view shownDiceOf(const MethodRow& row) {
    const std::string_view name = shownMethodName(row);
    return name.size() > row.numeral.size() + 2 ? name.substr(row.numeral.size() + 2) : name;
}

consteval bool methodTableInEnumOrder() {
    for (std::size_t i = 0; i < methodTable.size(); ++i)
        if (static_cast<std::size_t>(methodTable[i].method) != i)
            return false;
    return true;
}
static_assert(methodTableInEnumOrder());

// The dice of a method's name, after its numeral: "4d6, lowest dropped, arranged".
constexpr std::string_view diceOf(const MethodRow& row) {
    return row.name.substr(row.numeral.size() + 2);
}

// Each name begins with its numeral.
consteval bool methodNamesAgree() {
    for (const MethodRow& row : methodTable) {
        const std::string_view name = row.name;
        if (name.substr(0, row.numeral.size()) != row.numeral ||
            name.substr(row.numeral.size(), 2) != ": ")
            return false;
    }
    return true;
}
static_assert(methodNamesAgree());

// The method a numeral names ("V"), as a character's file keeps it.
constexpr std::optional<RollingMethod> methodNamed(std::string_view numeral) {
    for (const MethodRow& row : methodTable)
        if (row.numeral == numeral)
            return row.method;
    return std::nullopt;
}

static_assert(methodNamed("IV") == RollingMethod::IV && !methodNamed("iv"));

} // namespace quillmere
