// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The ways a table rolls the six abilities; the hidden seventh is rolled
// 3d6 under every one.
enum class RollingMethod : unsigned char { I, II, III, IV, V, VI };

struct MethodRow {
    RollingMethod method;
    std::string_view numeral;
    std::string_view name;      // the numeral and the dice: "V: 4d6, lowest dropped, arranged"
    std::string_view dice;      // the dice alone, as the status line says them after the numeral
    std::string_view menuEntry; // the name with its mnemonic, one of its own (the numerals
                                // share their letters)
    int scores;                 // scores rolled: one for each ability in order, or a pool
    int dicePerScore;           // six-sided dice summed for each score
    bool bestOfTwo;             // two scores for each ability, the better kept
    bool dropLowest;            // the lowest die of each score dropped
    bool arranged;              // the player puts the scores (or dice) where they like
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
    {RollingMethod::I,   "I",   "I: 3d6 for each ability, in order",
     "3d6 for each ability, in order",               "I: 3d6 for each ability, in &order",
     6,  3, false, false, false},
    {RollingMethod::II,  "II",  "II: 3d6 twice for each ability, the better kept",
     "3d6 twice for each ability, the better kept",  "II: 3d6 t&wice for each ability, the better kept",
     12, 3, true,  false, false},
    {RollingMethod::III, "III", "III: 3d6 six times, arranged",
     "3d6 six times, arranged",                      "III: 3d6 &six times, arranged",
     6,  3, false, false, true},
    {RollingMethod::IV,  "IV",  "IV: 3d6 twelve times, six kept and arranged",
     "3d6 twelve times, six kept and arranged",      "IV: 3d6 twelve times, six &kept and arranged",
     12, 3, false, false, true},
    {RollingMethod::V,   "V",   "V: 4d6, lowest dropped, arranged",
     "4d6, lowest dropped, arranged",                "V: 4d6, lowest &dropped, arranged",
     6,  4, false, true,  true},
    {RollingMethod::VI,  "VI",  "VI: every ability 8, 7d6 added as you choose",
     "every ability 8, 7d6 added as you choose",     "VI: every ability 8, 7d6 added as you &choose",
     0,  0, false, false, true},
    //                  Scores, dice per score, best of two, lowest dropped, arranged
}};
// clang-format on

constexpr const MethodRow& rowOf(RollingMethod method) {
    return methodTable[static_cast<std::size_t>(method)];
}

consteval bool methodTableInEnumOrder() {
    for (std::size_t i = 0; i < methodTable.size(); ++i)
        if (static_cast<std::size_t>(methodTable[i].method) != i)
            return false;
    return true;
}
static_assert(methodTableInEnumOrder());

// The name is the numeral, a colon and the dice; the menu entry is the name
// with one '&' before its mnemonic, and no two entries share a mnemonic.
consteval bool methodNamesAgree() {
    std::array<char, methodTable.size()> mnemonics{};
    for (std::size_t i = 0; i < methodTable.size(); ++i) {
        const MethodRow& row = methodTable[i];
        const std::string_view name = row.name;
        if (name.substr(0, row.numeral.size()) != row.numeral ||
            name.substr(row.numeral.size(), 2) != ": " ||
            name.substr(row.numeral.size() + 2) != row.dice)
            return false;
        const std::size_t amp = row.menuEntry.find('&');
        if (amp == std::string_view::npos || amp + 1 >= row.menuEntry.size() ||
            row.menuEntry.find('&', amp + 1) != std::string_view::npos ||
            row.menuEntry.substr(0, amp) != name.substr(0, amp) ||
            row.menuEntry.substr(amp + 1) != name.substr(amp))
            return false;
        mnemonics[i] = row.menuEntry[amp + 1];
        for (std::size_t j = 0; j < i; ++j)
            if (mnemonics[j] == mnemonics[i])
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
