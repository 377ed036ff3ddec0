// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/arrangement_model.h"

#include "rules/class_table.h"
#include "rules/minimums.h"
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "rules/race_table.h"

#include <algorithm>
#include <utility>

namespace quillmere {
namespace {

using Reason = ArrangementRefusal::Reason;

std::size_t abilityIndex(Field field) {
    return static_cast<std::size_t>(std::ranges::find(rolledAbilities, field) -
                                    rolledAbilities.begin());
}

// The minimums as the race and class steps test them.
bool meetsMinimums(const Abilities& abilities, const Requirements& requirements) {
    return meetsAll(requirements, [&](Field ability) -> std::optional<double> {
        return abilities[abilityIndex(ability)];
    });
}

// Whether the abilities meet a class-list entry's minimums: those of the
// classes that have any.
bool meetsClass(const Abilities& abilities, std::string_view entry) {
    return meetsMinimums(abilities, classRequirements(entry));
}

// Method VI: one place for each die, each an ability, none above the cap.
std::optional<ArrangementRefusal> diceRefusal(const AbilityRoll& roll,
                                              const Arrangement& arrangement) {
    const auto& places = arrangement.abilityOfDie;
    if (places.size() != roll.pointDice.size())
        return ArrangementRefusal{.reason = Reason::WrongLength,
                                  .count = places.size(),
                                  .expected = roll.pointDice.size()};
    for (std::size_t ability = 0; ability < abilityCount; ++ability)
        if (const auto score = arrangement.scoreOf[ability])
            return ArrangementRefusal{.reason = Reason::NoSuchScore,
                                      .ability = ability,
                                      .score = *score,
                                      .expected = roll.scores.size()};
    for (std::size_t die = 0; die < places.size(); ++die)
        if (places[die] && *places[die] >= abilityCount)
            return ArrangementRefusal{
                .reason = Reason::NoSuchAbility, .ability = *places[die], .die = die};
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        int total = pointBuyStart;
        std::optional<std::size_t> over;
        for (std::size_t die = 0; die < places.size(); ++die)
            if (places[die] == ability) {
                total += roll.pointDice[die];
                if (total > pointBuyCap && !over)
                    over = die;
            }
        if (over)
            return ArrangementRefusal{.reason = Reason::AboveCap,
                                      .ability = ability,
                                      .die = *over,
                                      .total = total,
                                      .bound = pointBuyCap};
    }
    return std::nullopt;
}

// Methods III to V: every ability a score of the pool, none twice, no dice.
std::optional<ArrangementRefusal> scoresRefusal(const AbilityRoll& roll,
                                                const Arrangement& arrangement) {
    if (!arrangement.abilityOfDie.empty())
        return ArrangementRefusal{.reason = Reason::WrongLength,
                                  .count = arrangement.abilityOfDie.size()};
    for (std::size_t ability = 0; ability < abilityCount; ++ability) {
        const auto score = arrangement.scoreOf[ability];
        if (!score)
            return ArrangementRefusal{.reason = Reason::NoScore, .ability = ability};
        if (*score >= roll.scores.size())
            return ArrangementRefusal{.reason = Reason::NoSuchScore,
                                      .ability = ability,
                                      .score = *score,
                                      .expected = roll.scores.size()};
        for (std::size_t other = 0; other < ability; ++other)
            if (arrangement.scoreOf[other] == score)
                return ArrangementRefusal{.reason = Reason::ScoreTwice,
                                          .ability = ability,
                                          .other = other,
                                          .score = *score};
    }
    return std::nullopt;
}

} // namespace

std::optional<ArrangementRefusal> refusalOf(const AbilityRoll& roll,
                                            const Arrangement& arrangement) {
    if (!rowOf(roll.method).arranged) {
        const Arrangement inOrder = inRolledOrder(roll);
        if (arrangement.scoreOf == inOrder.scoreOf &&
            arrangement.abilityOfDie == inOrder.abilityOfDie)
            return std::nullopt;
        return ArrangementRefusal{.reason = Reason::NotArranged};
    }
    return roll.method == RollingMethod::VI ? diceRefusal(roll, arrangement)
                                            : scoresRefusal(roll, arrangement);
}

ArrangementModel::ArrangementModel(AbilityRoll roll)
    : roll_(std::move(roll)), arrangement_(inRolledOrder(roll_)) {}

std::size_t ArrangementModel::entryCount() const {
    return dice() ? roll_.pointDice.size() : roll_.scores.size();
}

std::optional<std::size_t> ArrangementModel::holderOf(std::size_t entry) const {
    if (dice())
        return arrangement_.abilityOfDie[entry];
    const auto held = std::ranges::find(arrangement_.scoreOf, entry);
    if (held == arrangement_.scoreOf.end())
        return std::nullopt;
    return static_cast<std::size_t>(held - arrangement_.scoreOf.begin());
}

std::optional<Abilities> ArrangementModel::abilities() const {
    return abilitiesOf(roll_, arrangement_);
}

Abilities ArrangementModel::totals() const {
    Abilities totals{};
    if (dice()) {
        totals.fill(pointBuyStart);
        for (std::size_t die = 0; die < roll_.pointDice.size(); ++die)
            if (const auto ability = arrangement_.abilityOfDie[die])
                totals[*ability] += roll_.pointDice[die];
        return totals;
    }
    for (std::size_t ability = 0; ability < abilityCount; ++ability)
        if (const auto score = arrangement_.scoreOf[ability])
            totals[ability] = roll_.scores[*score].total;
    return totals;
}

std::vector<int> ArrangementModel::diceOn(std::size_t ability) const {
    std::vector<int> on;
    for (std::size_t die = 0; die < roll_.pointDice.size(); ++die)
        if (arrangement_.abilityOfDie[die] == ability)
            on.push_back(roll_.pointDice[die]);
    return on;
}

int ArrangementModel::totalWith(std::size_t die, std::size_t ability) const {
    const int total = totals()[ability];
    return arrangement_.abilityOfDie[die] == ability ? total : total + roll_.pointDice[die];
}

std::optional<std::vector<RaceMet>> ArrangementModel::minimumsMet() const {
    const auto given = abilities();
    if (!given)
        return std::nullopt;
    // The race table lists its races in the pickers' order, Human (without
    // minimums) last, so the list is never empty.
    std::vector<RaceMet> met;
    for (const Race& race : raceTable) {
        if (!meetsMinimums(*given, race.requirements))
            continue;
        RaceMet& row = met.emplace_back(RaceMet{race.requirements.name, {}});
        for (const std::string_view entry : classList)
            if (mayTake(row.race, entry) && meetsClass(*given, entry))
                row.classes.push_back(entry);
    }
    return met;
}

ScoreGiven ArrangementModel::giveScore(std::size_t ability, std::size_t score) {
    endTrial();
    return give(ability, score);
}

ScoreGiven ArrangementModel::tryScore(std::size_t ability, std::size_t score) {
    if (trialAbility_ != ability) {
        trialAbility_ = ability;
        beforeTrial_ = arrangement_;
    }
    arrangement_ = beforeTrial_;
    return give(ability, score);
}

ScoreGiven ArrangementModel::give(std::size_t ability, std::size_t score) {
    ScoreGiven given{ability, score, arrangement_.scoreOf[ability], std::nullopt};
    if (given.previous == score)
        return given;
    const auto had = std::ranges::find(arrangement_.scoreOf, score);
    arrangement_.scoreOf[ability] = score;
    if (had != arrangement_.scoreOf.end()) {
        *had = given.previous;
        given.swappedWith = static_cast<std::size_t>(had - arrangement_.scoreOf.begin());
    }
    return given;
}

std::optional<ArrangementRefusal>
ArrangementModel::refusalOfDie(std::size_t die, std::optional<std::size_t> ability) const {
    Arrangement tried = arrangement_;
    tried.abilityOfDie[die] = ability;
    auto refusal = refusalOf(roll_, tried);
    // The arrangement held before the move, so only this die can break it.
    if (refusal)
        refusal->die = die;
    return refusal;
}

DiePlaced ArrangementModel::placeDie(std::size_t die, std::optional<std::size_t> ability) {
    endTrial();
    DiePlaced placed{die, ability, refusalOfDie(die, ability)};
    if (!placed.refusal)
        arrangement_.abilityOfDie[die] = ability;
    return placed;
}

DieStepped ArrangementModel::stepDie(std::size_t die, int step) {
    // The places in the die's list: the abilities in order, then unused.
    const auto places = static_cast<int>(abilityCount) + 1;
    const auto now = arrangement_.abilityOfDie[die];
    DieStepped stepped;
    stepped.die = die;
    for (int next = static_cast<int>(now.value_or(abilityCount)) + step; next >= 0 && next < places;
         next += step) {
        const auto place = static_cast<std::size_t>(next);
        const auto ability = place < abilityCount ? std::optional(place) : std::nullopt;
        if (refusalOfDie(die, ability)) {
            stepped.passedOver.push_back(place);
            continue;
        }
        stepped.placed = placeDie(die, ability);
        break;
    }
    return stepped;
}

void ArrangementModel::arrangeFor(std::string_view classEntry) {
    endTrial();
    arrangement_ = arrangedFor(roll_, classEntry);
}

} // namespace quillmere
