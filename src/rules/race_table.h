// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/minimums.h"
#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace quillmere {

struct AbilityChange {
    Field ability;
    int by;
};

struct Race {
    Requirements requirements;
    std::array<std::optional<AbilityChange>, 2> changes; // applied in this order
};

constexpr Race race(std::string_view name, std::initializer_list<Minimum> minimums,
                    std::initializer_list<AbilityChange> changes) {
    Race made{requirements(name, minimums), {}};
    std::ranges::copy(changes, made.changes.begin());
    return made;
}

// The racial adjustments, tested in this order: the first race whose name
// and minimums hold applies. A minimum holds when the ability is above it.
inline constexpr auto raceTable = [] {
    using enum Field;
    // clang-format off
    return std::array{
        //    Race        Minimums                               Changes
        race("Dwarf",    {{STG, 7}, {CON, 10}},                  {{CON, +1}, {CHA, -1}}),
        race("Elf",      {{INL, 7}, {DEX, 5}, {CON, 6}, {CHA, 7}}, {{DEX, +1}, {CON, -1}}),
        race("Gnome",    {{STG, 5}, {INL, 5}, {CON, 7}},         {{INL, +1}, {WIS, -1}}),
        race("Half-elf", {{INL, 4}, {DEX, 5}, {CON, 5}},         {}),
        race("Halfling", {{STG, 6}, {INL, 6}, {DEX, 6}, {CON, 9}}, {{DEX, +1}, {STG, -1}}),
        race("Human",    {},                                     {}),
    };
    // clang-format on
}();

static_assert(std::ranges::all_of(raceTable, [](const Race& entry) {
    return isRace(entry.requirements.name);
}));

} // namespace quillmere
