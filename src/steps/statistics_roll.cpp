// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/statistics_roll.h"

#include "rules/prime_requisites.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace quillmere {
namespace {

ScoreRoll rollScore(RandomSource& random, int dice, bool dropLowest) {
    ScoreRoll score;
    for (int i = 0; i < dice; ++i)
        score.dice.push_back(random.roll(6));
    score.total = std::accumulate(score.dice.begin(), score.dice.end(), 0);
    if (dropLowest) {
        const auto lowest = std::ranges::min_element(score.dice);
        score.dropped = static_cast<std::size_t>(lowest - score.dice.begin());
        score.total -= *lowest;
    }
    return score;
}

ScoreRoll rollComeliness(RandomSource& random) {
    return rollScore(random, 3, false);
}

// A new character of a method: the steps reopen, the pickers show their
// prompts and the spell-caster fields are cleared.
void startNewCharacter(Sheet& sheet, RollingMethod method) {
    sheet.write(Field::STPD, "0");
    sheet.write(Field::RAFLG, "0");
    sheet.write(Field::CLFLG, "0");
    sheet.write(Field::CLCAT, "0");
    sheet.write(Field::HPFLG, "0");
    sheet.write(Field::RLMETH, rowOf(method).numeral);
    // The pickers go back to the prompts they start with.
    sheet.write(Field::PCRace, info(Field::PCRace).initialText);
    sheet.write(Field::PCClass, info(Field::PCClass).initialText);
    for (const Field spellField : {Field::INML, Field::INCL, Field::INMS, Field::INII})
        sheet.write(spellField, "");
}

void writeAbility(Sheet& sheet, RollOutcome& outcome, std::size_t index, int value) {
    sheet.write(rolledAbilities[index], numberText(value));
    outcome.rolled[index] = value;
}

} // namespace

RollOutcome rollStatistics(Sheet& sheet, RandomSource& random, RollingMethod method) {
    const MethodRow& row = rowOf(method);
    startNewCharacter(sheet, method);
    random.reseed();
    RollOutcome outcome;
    outcome.roll.method = method;
    for (std::size_t i = 0; i < abilityCount; ++i) {
        int kept = 0;
        for (int roll = 0; roll < (row.bestOfTwo ? 2 : 1); ++roll) {
            outcome.roll.scores.push_back(rollScore(random, row.dicePerScore, row.dropLowest));
            kept = std::max(kept, outcome.roll.scores.back().total);
        }
        writeAbility(sheet, outcome, i, kept);
    }
    outcome.roll.comeliness = rollComeliness(random);
    writeAbility(sheet, outcome, abilityCount, outcome.roll.comeliness.total);
    return outcome;
}

AbilityRoll rollForArranging(RollingMethod method, RandomSource& random) {
    const MethodRow& row = rowOf(method);
    random.reseed();
    AbilityRoll roll;
    roll.method = method;
    for (int i = 0; i < row.scores; ++i)
        roll.scores.push_back(rollScore(random, row.dicePerScore, row.dropLowest));
    if (method == RollingMethod::VI)
        for (int i = 0; i < pointBuyDice; ++i)
            roll.pointDice.push_back(random.roll(6));
    roll.comeliness = rollComeliness(random);
    return roll;
}

Arrangement inRolledOrder(const AbilityRoll& roll) {
    Arrangement arrangement;
    for (std::size_t i = 0; i < abilityCount && i < roll.scores.size(); ++i)
        arrangement.scoreOf[i] = i;
    for (std::size_t i = 0; i < roll.pointDice.size(); ++i)
        arrangement.abilityOfDie.push_back(i < abilityCount ? std::optional(i) : std::nullopt);
    return arrangement;
}

Arrangement arrangedFor(const AbilityRoll& roll, std::string_view classEntry) {
    if (!rowOf(roll.method).arranged)
        return inRolledOrder(roll);
    const std::vector<std::size_t> order = arrangingOrderFor(classEntry);
    Arrangement arrangement;
    if (roll.method == RollingMethod::VI) {
        std::vector<std::size_t> dice(roll.pointDice.size());
        std::iota(dice.begin(), dice.end(), std::size_t{0});
        std::ranges::stable_sort(dice, std::greater{},
                                 [&roll](std::size_t die) { return roll.pointDice[die]; });
        Abilities abilities{};
        abilities.fill(pointBuyStart);
        arrangement.abilityOfDie.resize(roll.pointDice.size());
        for (const std::size_t die : dice)
            for (const std::size_t ability : order)
                if (abilities[ability] + roll.pointDice[die] <= pointBuyCap) {
                    abilities[ability] += roll.pointDice[die];
                    arrangement.abilityOfDie[die] = ability;
                    break;
                }
        return arrangement;
    }
    std::vector<std::size_t> scores(roll.scores.size());
    std::iota(scores.begin(), scores.end(), std::size_t{0});
    std::ranges::stable_sort(scores, std::greater{},
                             [&roll](std::size_t score) { return roll.scores[score].total; });
    for (std::size_t i = 0; i < abilityCount && i < scores.size(); ++i)
        arrangement.scoreOf[order[i]] = scores[i];
    return arrangement;
}

std::optional<Abilities> abilitiesOf(const AbilityRoll& roll, const Arrangement& arrangement) {
    const MethodRow& row = rowOf(roll.method);
    Abilities abilities{};
    if (!row.arranged) {
        const std::size_t perAbility = row.bestOfTwo ? 2 : 1;
        for (std::size_t i = 0; i < abilityCount; ++i)
            for (std::size_t j = 0; j < perAbility; ++j)
                abilities[i] = std::max(abilities[i], roll.scores[i * perAbility + j].total);
        return abilities;
    }
    if (roll.method == RollingMethod::VI) {
        abilities.fill(pointBuyStart);
        if (arrangement.abilityOfDie.size() != roll.pointDice.size())
            return std::nullopt;
        for (std::size_t die = 0; die < roll.pointDice.size(); ++die)
            if (const auto ability = arrangement.abilityOfDie[die]) {
                if (*ability >= abilityCount)
                    return std::nullopt;
                abilities[*ability] += roll.pointDice[die];
            }
        if (std::ranges::any_of(abilities, [](int value) { return value > pointBuyCap; }))
            return std::nullopt;
        return abilities;
    }
    std::vector<bool> taken(roll.scores.size());
    for (std::size_t i = 0; i < abilityCount; ++i) {
        const auto score = arrangement.scoreOf[i];
        if (!score || *score >= roll.scores.size() || taken[*score])
            return std::nullopt;
        taken[*score] = true;
        abilities[i] = roll.scores[*score].total;
    }
    return abilities;
}

RollOutcome writeAbilities(Sheet& sheet, const AbilityRoll& roll, const Abilities& abilities) {
    startNewCharacter(sheet, roll.method);
    RollOutcome outcome;
    outcome.roll = roll;
    for (std::size_t i = 0; i < abilityCount; ++i)
        writeAbility(sheet, outcome, i, abilities[i]);
    writeAbility(sheet, outcome, abilityCount, roll.comeliness.total);
    return outcome;
}

} // namespace quillmere
