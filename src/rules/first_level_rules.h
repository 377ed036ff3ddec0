// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/thieving_skills.h"

#include <string_view>

namespace quillmere {

class Sheet;

// The numbers a first-level character plays with, each following the fields
// it is made of as every derived value does. The race is the accepted race;
// while none is accepted the values that need one are empty.

// Unarmoured: 10 plus the Dexterity defensive adjustment the sheet shows.
void applyArmourClass(Sheet& sheet);
// The accepted race's movement rate.
void applyMovement(Sheet& sheet);
// The class picker's classes' weapon and nonweapon slots, the nonweapon ones
// with the sheet's number of languages added.
void applyProficiencySlots(Sheet& sheet);
// The accepted race's highest level in the class picker's class.
void applyMaximumLevel(Sheet& sheet);
// Each thieving skill of the class picker's class: base, race, Dexterity and
// the points added, and never below 0; empty for a skill the class lacks or
// before the Dexterity has a row.
void applyThievingSkills(Sheet& sheet);

// What one skill is made of, as the sheet's fields give it.
struct SkillParts {
    bool has = false;
    int base = 0;
    int race = 0;
    int dexterity = 0;
    int points = 0;
    int total() const { return base + race + dexterity + points; }
};
using SkillBreakdown = std::array<SkillParts, skillCount>;

// The parts of every skill, as the class picker, the accepted race, the
// Dexterity and the points give them; the points are taken from the
// argument rather than the sheet when one is given.
SkillBreakdown skillBreakdown(const Sheet& sheet, const SkillValues* points = nullptr);
// The points the class picker's class adds at first level (0 for none).
int skillPointsOf(const Sheet& sheet);
// The race the sheet's step accepted, or nothing.
std::string_view acceptedRace(const Sheet& sheet);

// Everything that follows the race, the class and the abilities, derived
// again from the fields it follows: for a sheet put in place whole (a file
// opened), whose rules have not run. The ability tables' own rows are left
// as the sheet holds them.
void deriveFromChoices(Sheet& sheet);

} // namespace quillmere
