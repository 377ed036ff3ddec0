// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/minimums.h"
#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillmere {

// The class categories the class step records: the fighting classes get the
// hit point and exceptional Strength extras, the spell casters the
// spell-caster table.
inline constexpr std::array<std::string_view, 10> fightingClasses{
    "Fighter",
    "Ranger",
    "Paladin",
    "Fighter/Thief",
    "Fighter/Cleric",
    "Fighter/Mage",
    "Fighter/Mage/Thief",
    "Fighter/Illusionist",
    "Cleric/Ranger",
    "Fighter/Mage/Cleric",
};

inline constexpr std::array<std::string_view, 2> spellCasters{"Mage", "Illusionist"};

// The only classes that are ever locked, tested in this order. A minimum
// holds when the ability is above it.
inline constexpr auto lockedClasses = [] {
    using enum Field;
    // clang-format off
    return std::array{
        //           Class      Minimums
        requirements("Fighter", {{STG, 8}}),
        requirements("Paladin", {{CON, 8}, {STG, 11}, {WIS, 12}, {CHA, 16}}),
        requirements("Ranger",  {{STG, 12}, {DEX, 12}, {CON, 13}, {WIS, 13}}),
    };
    // clang-format on
}();

static_assert(std::ranges::all_of(fightingClasses, isClass));
static_assert(std::ranges::all_of(spellCasters, isClass));
static_assert(std::ranges::all_of(lockedClasses,
                                  [](const Requirements& entry) { return isClass(entry.name); }));

} // namespace quillmere
