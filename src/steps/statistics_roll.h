// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/field.h"

#include <array>

namespace quillmere {

class RandomSource;
class Sheet;

// The abilities the roll writes, in the order it rolls them.
inline constexpr std::array rolledAbilities{Field::STG, Field::DEX, Field::CON, Field::INL,
                                            Field::WIS, Field::CHA, Field::COM};

// What a roll gave: each ability's sum of three dice, in rolledAbilities' order.
struct RollOutcome {
    std::array<int, rolledAbilities.size()> rolled{};
};

// "Generate Statistics": starts a new character. Reopens the race and class
// steps, puts the pickers back to their prompts, clears the spell-caster
// fields, reseeds once and rolls the seven abilities (three dice each) in the
// order Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma,
// Comeliness. Each ability's write refreshes its row before the next roll.
RollOutcome rollStatistics(Sheet& sheet, RandomSource& random);

} // namespace quillmere
