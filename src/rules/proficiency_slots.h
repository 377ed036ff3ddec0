// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"

#include <algorithm>
#include <array>

namespace quillmere {

// Proficiency slots at first level, by group; a character of several classes
// takes the larger of each, and the nonweapon slots gain the languages the
// Intelligence allows.
struct ProficiencySlots {
    ClassGroup group;
    int weapon;
    int nonweapon;
};

// clang-format off
inline constexpr std::array<ProficiencySlots, 4> proficiencySlotTable{{
    //                    Weapon  Nonweapon
    {ClassGroup::Warrior, 4,      3},
    {ClassGroup::Priest,  2,      4},
    {ClassGroup::Rogue,   2,      3},
    {ClassGroup::Wizard,  1,      4},
}};
// clang-format on

static_assert(std::ranges::equal(proficiencySlotTable, groupTable, {}, &ProficiencySlots::group,
                                 &GroupRow::group));

// The slots of a character's classes, before the languages.
constexpr ProficiencySlots slotsOf(const ClassesOf& classes) {
    ProficiencySlots most{classes.classes[0].group, 0, 0};
    for (const SingleClass& single : classes) {
        const auto& row = proficiencySlotTable[static_cast<std::size_t>(single.group)];
        most.weapon = std::max(most.weapon, row.weapon);
        most.nonweapon = std::max(most.nonweapon, row.nonweapon);
    }
    return most;
}

static_assert(slotsOf(*classesOf("Fighter/Mage")).weapon == 4 &&
              slotsOf(*classesOf("Fighter/Mage")).nonweapon == 4);

} // namespace quillmere
