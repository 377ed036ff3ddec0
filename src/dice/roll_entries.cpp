// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/roll_entries.h"

#include "sheet/numbers.h"

#include <iterator>

namespace quillmere {
namespace {

RollEntry entryOf(std::string when, std::uint64_t attempt, RollPurpose purpose,
                  RolledDice::const_iterator first, RolledDice::const_iterator last) {
    RollEntry entry;
    entry.when = std::move(when);
    entry.purpose = purpose;
    entry.attempt = attempt;
    if (first != last)
        entry.firstDraw = first->draw;
    for (auto rolled = first; rolled != last; ++rolled)
        entry.dice.push_back(rolled->die);
    return entry;
}

RollEntry choiceEntry(std::string when, std::uint64_t attempt, RollPurpose purpose,
                      std::string choice, std::string_view result) {
    RollEntry entry;
    entry.when = std::move(when);
    entry.purpose = purpose;
    entry.attempt = attempt;
    entry.choice = std::move(choice);
    entry.result = result;
    return entry;
}

// What a step made of the player's choice, as the log keeps it: words that
// stay the same from version to version, for the check to compare.
std::string_view resultWords(RaceOutcome::Result result) {
    using enum RaceOutcome::Result;
    switch (result) {
    case AlreadyChosen:
        return "already chosen";
    case NoneChosen:
        return "none chosen";
    case Unknown:
        return "unknown";
    case NotAllowed:
        return "not allowed";
    case Refused:
        return "refused";
    case Accepted:
        break;
    }
    return "accepted";
}

std::string_view resultWords(ClassOutcome::Result result) {
    using enum ClassOutcome::Result;
    switch (result) {
    case AlreadyChosen:
        return "already chosen";
    case NoneChosen:
        return "none chosen";
    case NotAllowed:
        return "not allowed";
    case Unknown:
        return "unknown";
    case NeverLocked:
        return "applied";
    case Refused:
        return "refused";
    case Accepted:
        break;
    }
    return "accepted";
}

} // namespace

RollEntry abilitiesEntry(std::string when, std::uint64_t attempt, const RolledDice& dice,
                         const AbilityRoll& roll, const Arrangement& arrangement,
                         const std::optional<RollOutcome>& written) {
    RollEntry entry =
        entryOf(std::move(when), attempt, RollPurpose::AbilityScores, dice.begin(), dice.end());
    entry.method = rowOf(roll.method).numeral;
    const auto place = [](const std::optional<std::size_t>& index) {
        return index ? static_cast<int>(*index) : -1;
    };
    if (rowOf(roll.method).arranged) {
        if (roll.method == RollingMethod::VI)
            for (const auto& ability : arrangement.abilityOfDie)
                entry.arrangement.push_back(place(ability));
        else
            for (const auto& score : arrangement.scoreOf)
                entry.arrangement.push_back(place(score));
    }
    entry.accepted = written.has_value();
    if (written)
        for (const int value : written->rolled) {
            if (!entry.result.empty())
                entry.result += ' ';
            entry.result += numberText(value);
        }
    return entry;
}

RollEntry raceEntry(std::string when, std::uint64_t attempt, const RaceOutcome& outcome) {
    return choiceEntry(std::move(when), attempt, RollPurpose::Race, outcome.race,
                       resultWords(outcome.result));
}

std::vector<RollEntry> classEntries(std::string when, std::uint64_t attempt, const RolledDice& dice,
                                    const ClassOutcome& outcome) {
    std::vector<RollEntry> entries{choiceEntry(when, attempt, RollPurpose::Class, outcome.chosen,
                                               resultWords(outcome.result))};
    if (!outcome.percentile || dice.empty())
        return entries;
    RollEntry entry = entryOf(std::move(when), attempt, RollPurpose::StrengthPercentile,
                              dice.begin(), dice.end());
    entry.result = *outcome.percentile;
    entries.push_back(std::move(entry));
    return entries;
}

RollEntry thievingPointsEntry(std::string when, std::uint64_t attempt, const SkillValues& points,
                              const ThievingPointsOutcome& outcome) {
    std::string given;
    for (const int point : points) {
        if (!given.empty())
            given += ' ';
        given += std::to_string(point);
    }
    return choiceEntry(std::move(when), attempt, RollPurpose::ThievingPoints, std::move(given),
                       outcome.result == ThievingPointsOutcome::Result::Spent ? "spent"
                                                                              : "refused");
}

std::vector<RollEntry> hitPointsAndGoldEntries(std::string when, std::uint64_t attempt,
                                               const RolledDice& dice,
                                               const HitPointsAndGoldOutcome& outcome) {
    if (outcome.result != HitPointsAndGoldOutcome::Result::Rolled)
        return {};
    // The hit dice come first, unless the table takes them at their largest.
    const auto hitDice = static_cast<std::ptrdiff_t>(outcome.largest ? 0 : outcome.hitDice.size());
    RollEntry hitPoints =
        entryOf(when, attempt, RollPurpose::HitPoints, dice.begin(), dice.begin() + hitDice);
    if (outcome.largest)
        for (const DieRoll& die : outcome.hitDice)
            hitPoints.dice.push_back({die.sides, die.face});
    hitPoints.largest = outcome.largest;
    hitPoints.adjustment = outcome.adjustment;
    hitPoints.result = outcome.hitPoints;
    hitPoints.detail = outcome.hitPointRoll;
    hitPoints.choice = outcome.chosen;
    RollEntry gold =
        entryOf(std::move(when), attempt, RollPurpose::Gold, dice.begin() + hitDice, dice.end());
    gold.result = outcome.goldPieces;
    gold.detail = outcome.goldRoll;
    return {hitPoints, gold};
}

} // namespace quillmere
