// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/hit_points_and_gold.h"

#include "rules/class_table.h"
#include "rules/first_level_rules.h"
#include "rules/hit_point_adjustment.h"
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillmere {
namespace {

using enum Field;
using Result = HitPointsAndGoldOutcome::Result;

// "+3", "+0", "−1": an adjustment as players say it.
std::string signedText(double value) {
    std::string text = value < 0 ? "\u2212" : "+";
    text += numberText(std::abs(value));
    return text;
}

std::string joined(const std::vector<int>& faces) {
    std::string text;
    for (const int face : faces) {
        if (!text.empty())
            text += ", ";
        text += numberText(face);
    }
    return text;
}

// "d10 rolled 7, d6 rolled 4, averaged 5, adjustment +3"
std::string hitPointWords(const HitPointsAndGoldOutcome& outcome, int averaged, bool raised) {
    std::string words;
    for (const DieRoll& die : outcome.hitDice) {
        if (!words.empty())
            words += ", ";
        words += 'd';
        words += numberText(die.sides);
        words += outcome.largest ? " at its largest " : " rolled ";
        words += numberText(die.face);
    }
    if (outcome.hitDice.size() > 1) {
        words += ", averaged ";
        words += numberText(averaged);
    }
    words += ", adjustment ";
    words += signedText(outcome.adjustment);
    if (raised)
        words += ", at least 1";
    return words;
}

// "5d4 rolled 3, 1, 4, 2", "1d4 + 1 rolled 3"
std::string goldWords(const GoldDice& dice, const std::vector<int>& faces) {
    std::string words = numberText(dice.count);
    words += 'd';
    words += numberText(dice.sides);
    if (dice.plus > 0) {
        words += " + ";
        words += numberText(dice.plus);
    }
    words += " rolled ";
    words += joined(faces);
    return words;
}

int averageOf(const std::vector<DieRoll>& hitDice) {
    int total = 0;
    for (const DieRoll& die : hitDice)
        total += die.face;
    return hitDice.empty() ? 0 : total / static_cast<int>(hitDice.size());
}

} // namespace

double hitPointsOf(const std::vector<DieRoll>& hitDice, double adjustment) {
    return std::max(1.0, std::floor(averageOf(hitDice) + adjustment));
}

std::vector<DieRoll> hitDiceOf(const ClassesOf& classes) {
    std::vector<DieRoll> dice;
    dice.reserve(classes.count);
    for (const SingleClass& single : classes)
        dice.push_back({rowOf(single.group).hitDie, rowOf(single.group).hitDie});
    return dice;
}

int goldPiecesOf(const GoldDice& dice, const std::vector<int>& faces) {
    int total = dice.plus;
    for (const int face : faces)
        total += face;
    return total * goldMultiplier;
}

HitPointsAndGoldOutcome rollHitPointsAndGold(Sheet& sheet, RandomSource& random,
                                             bool largestHitDice) {
    HitPointsAndGoldOutcome outcome;
    outcome.chosen = pickedName(sheet.text(PCClass));
    const auto refused = [&outcome](Result why) {
        outcome.result = why;
        return outcome;
    };
    if (flagIsSet(sheet.text(HPFLG)))
        return refused(Result::AlreadyRolled);
    const auto classes = classesOf(outcome.chosen);
    if (!classes)
        return refused(outcome.chosen.empty() || outcome.chosen == info(PCClass).initialText
                           ? Result::NoneChosen
                           : Result::Unknown);
    const auto adjustment = hitPointAdjustment(sheet);
    if (!adjustment)
        return refused(Result::NotRolled);
    if (auto refusal = classRefusal(acceptedRace(sheet), outcome.chosen)) {
        outcome.reason = std::move(*refusal);
        return refused(Result::NotAllowed);
    }
    const bool locks = std::ranges::any_of(lockedClasses, [&](const Requirements& lockable) {
        return lockable.name == outcome.chosen;
    });
    if (locks && !(flagIsSet(sheet.text(CLFLG)) && sheet.text(PCClassT) == outcome.chosen))
        return refused(Result::NotAccepted);
    outcome.unmet = shortfalls(sheet, classRequirements(outcome.chosen));
    if (!outcome.unmet.empty())
        return refused(Result::BelowMinimums);

    outcome.largest = largestHitDice;
    outcome.adjustment = *adjustment;
    random.reseed();
    outcome.hitDice.reserve(classes->count);
    for (DieRoll die : hitDiceOf(*classes)) {
        if (!largestHitDice)
            die.face = random.roll(die.sides);
        outcome.hitDice.push_back(die);
    }
    const int averaged = averageOf(outcome.hitDice);
    const double hitPoints = hitPointsOf(outcome.hitDice, outcome.adjustment);

    outcome.gold = rowOf(richestGroup(*classes)).gold;
    outcome.goldFaces.reserve(static_cast<std::size_t>(outcome.gold.count));
    for (int i = 0; i < outcome.gold.count; ++i)
        outcome.goldFaces.push_back(random.roll(outcome.gold.sides));

    outcome.hitPoints = numberText(hitPoints);
    outcome.goldPieces = numberText(goldPiecesOf(outcome.gold, outcome.goldFaces));
    outcome.hitPointRoll =
        hitPointWords(outcome, averaged, std::floor(averaged + outcome.adjustment) < 1);
    outcome.goldRoll = goldWords(outcome.gold, outcome.goldFaces);
    sheet.write(HPROLL, outcome.hitPointRoll);
    sheet.write(PCHP, outcome.hitPoints);
    sheet.write(GPROLL, outcome.goldRoll);
    sheet.write(Text1, outcome.goldPieces);
    sheet.write(HPFLG, "1");
    return outcome;
}

} // namespace quillmere
