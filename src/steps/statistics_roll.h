// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rolling_methods.h"
#include "sheet/field.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quillmere {

class RandomSource;
class Sheet;

// The abilities the roll writes, in the order it writes them: the six a
// method rolls, then the hidden seventh.
inline constexpr std::array rolledAbilities{Field::STG, Field::DEX, Field::CON, Field::INL,
                                            Field::WIS, Field::CHA, Field::COM};
static_assert(rolledAbilities.size() == abilityCount + 1);

// One score as rolled: its six-sided dice in the order rolled, the one
// dropped (the lowest of 4d6, the first of equals) and the total of the rest.
struct ScoreRoll {
    std::vector<int> dice;
    std::optional<std::size_t> dropped;
    int total = 0;
};

// The six abilities, Strength to Charisma.
using Abilities = std::array<int, abilityCount>;

// A method's roll, every die of it, before anything is written. The dice are
// rolled after one reseed in this order: the scores, or method VI's seven
// dice, then Comeliness.
struct AbilityRoll {
    RollingMethod method = RollingMethod::I;
    std::vector<ScoreRoll> scores; // I: one per ability; II: two per ability in turn; else a pool
    std::vector<int> pointDice;    // VI: the seven dice to share out
    ScoreRoll comeliness;          // 3d6 under every method
};

// What a roll gave: every die, and what was written in rolledAbilities' order.
struct RollOutcome {
    AbilityRoll roll;
    std::array<int, rolledAbilities.size()> rolled{};
};

// "Generate Statistics" as the table plays method I or II, where the scores
// go in order: starts a new character (reopens the race, class and hit point
// steps, puts the pickers back to their prompts, clears the spell-caster
// fields), reseeds once and rolls the seven abilities in the order Strength,
// Dexterity, Constitution, Intelligence, Wisdom, Charisma, Comeliness, each
// written (its row refreshed) before the next is rolled. Method I is three
// dice each; method II rolls three dice twice for each of the six and keeps
// the better.
RollOutcome rollStatistics(Sheet& sheet, RandomSource& random,
                           RollingMethod method = RollingMethod::I);

// Methods III to VI: reseeds once and rolls the pool the player arranges
// (and Comeliness), writing nothing.
AbilityRoll rollForArranging(RollingMethod method, RandomSource& random);

// Where the player puts an arranged roll. III to V: the score of the pool
// each ability takes, by index, each score at most once (IV keeps six of its
// twelve). VI: the ability (0 Strength to 5 Charisma) each die is added to,
// or none.
struct Arrangement {
    std::array<std::optional<std::size_t>, abilityCount> scoreOf{};
    std::vector<std::optional<std::size_t>> abilityOfDie;
};

// The pool in the order rolled: the first six scores to the six abilities in
// turn, or for VI the first six dice one to each ability, the seventh unused.
Arrangement inRolledOrder(const AbilityRoll& roll);

// The arrangement a player makes for a class entry: the highest scores to its
// prime requisites, then to Constitution, then in the abilities' order (IV
// keeps its six highest). Under VI each die, the largest first, goes to the
// first ability in that order it does not take above 18, else stays unused.
// Under I and II, the roll as it stands.
Arrangement arrangedFor(const AbilityRoll& roll, std::string_view classEntry);

// The six abilities an arrangement gives; nothing while it is not whole (an
// ability without a score, a score taken twice) or breaks a rule (an ability
// above 18 under method VI).
std::optional<Abilities> abilitiesOf(const AbilityRoll& roll, const Arrangement& arrangement);

// The accepted arrangement written as a roll writes: starts a new character
// as rollStatistics does, then writes the abilities and Comeliness in order.
RollOutcome writeAbilities(Sheet& sheet, const AbilityRoll& roll, const Abilities& abilities);

} // namespace quillmere
