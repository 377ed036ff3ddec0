// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/class_adjustment.h"

#include "rules/ability_rules.h"
#include "rules/class_table.h"
#include "rules/first_level_rules.h"
#include "rules/hit_point_adjustment.h"
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "rules/saving_throw_rules.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace quillmere {
namespace {

using enum Field;

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::ranges::find(names, name) != names.end();
}

bool readsAs(const Sheet& sheet, Field field, double value) {
    const auto reading = strictReading(sheet.text(field));
    return reading && *reading == value;
}

// The rules fill these from the class picker; the outcome carries them so that
// what the step says is what the sheet shows.
void readSavingThrows(ClassOutcome& outcome, const Sheet& sheet) {
    for (std::size_t i = 0; i < savingThrowCount; ++i)
        outcome.savingThrows[i] = sheet.text(savingThrowFields[i]);
    outcome.thac0 = sheet.text(THAC0);
}

} // namespace

ClassOutcome adjustForClass(Sheet& sheet, RandomSource& random) {
    using Result = ClassOutcome::Result;
    if (flagIsSet(sheet.text(CLFLG))) {
        ClassOutcome locked;
        locked.result = Result::AlreadyChosen;
        locked.chosen = sheet.text(PCClassT);
        readSavingThrows(locked, sheet);
        return locked;
    }
    ClassOutcome outcome;
    outcome.chosen = pickedName(sheet.text(PCClass));
    const std::string& chosen = outcome.chosen;
    if (auto refusal = classRefusal(acceptedRace(sheet), chosen)) {
        outcome.result = Result::NotAllowed;
        outcome.reason = std::move(*refusal);
        readSavingThrows(outcome, sheet);
        return outcome;
    }

    // Every class gets a category, so no earlier choice's category lingers.
    if (isOneOf(chosen, fightingClasses)) {
        sheet.write(CLCAT, "1");
    } else if (isOneOf(chosen, spellCasters)) {
        sheet.write(CLCAT, "2");
        outcome.spellCasterRow = applySpellCasterTable(sheet);
        outcome.intelligence = sheet.text(INL);
    } else {
        sheet.write(CLCAT, "0");
    }
    outcome.category = sheet.text(CLCAT);

    const bool fighting = readsAs(sheet, CLCAT, 1);
    // Fighters get the Constitution hit point bonus that other classes cannot.
    const auto constitution = strictReading(sheet.text(CON));
    const auto warrior =
        fighting && constitution ? warriorHitPointAdjustment(*constitution) : std::nullopt;
    if (warrior) {
        sheet.write(CNHP, numberText(*warrior));
        outcome.hitPointAdjustment = sheet.text(CNHP);
    }
    if (fighting && readsAs(sheet, STG, percentileStrength)) {
        random.reseed();
        sheet.write(STPD, numberText(random.roll(percentileDie)));
        outcome.percentile = sheet.text(STPD);
        outcome.strength = sheet.text(STG);
    }

    for (const Requirements& lockable : lockedClasses) {
        if (chosen != lockable.name)
            continue;
        outcome.unmet = shortfalls(sheet, lockable);
        outcome.result = outcome.unmet.empty() ? Result::Accepted : Result::Refused;
        if (outcome.unmet.empty()) {
            sheet.write(CLFLG, "1");
            sheet.write(PCClassT, chosen);
        }
    }
    if (!isClass(chosen))
        outcome.result = chosen.empty() || chosen == info(PCClass).initialText ? Result::NoneChosen
                                                                               : Result::Unknown;
    readSavingThrows(outcome, sheet);
    return outcome;
}

void putBackLockedClass(Sheet& sheet) {
    sheet.write(PCClass, sheet.text(PCClassT));
}

} // namespace quillmere
