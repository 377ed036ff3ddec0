// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillmere {

// Every character is unarmoured, so 10 is its armour class before Dexterity.
inline constexpr int unarmouredArmourClass = 10;

// The movement rate of each race.
struct RaceMovement {
    std::string_view race;
    int movement;
};

// clang-format off
inline constexpr std::array<RaceMovement, 6> movementTable{{
    {"Dwarf",    6},
    {"Elf",      12},
    {"Gnome",    6},
    {"Half-elf", 12},
    {"Halfling", 6},
    {"Human",    12},
}};
// clang-format on

static_assert(std::ranges::equal(movementTable, raceList, {}, &RaceMovement::race));

} // namespace quillmere
