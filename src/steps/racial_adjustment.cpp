// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/racial_adjustment.h"

#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "rules/race_table.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <string>
#include <utility>

namespace quillmere {

RaceOutcome adjustForRace(Sheet& sheet) {
    using enum Field;
    using Result = RaceOutcome::Result;
    if (flagIsSet(sheet.text(RAFLG)))
        return {Result::AlreadyChosen, sheet.text(PCRaceT), {}, {}, {}};
    const std::string chosen(pickedName(sheet.text(PCRace)));
    for (const Race& race : raceTable) {
        if (chosen != race.requirements.name)
            continue;
        // The class the character has: the one its step locked, or else the
        // one chosen, so that neither step order makes a character the rules forbid.
        const std::string& characterClass =
            flagIsSet(sheet.text(CLFLG)) ? sheet.text(PCClassT) : sheet.text(PCClass);
        if (auto refusal = classRefusal(chosen, characterClass)) {
            return {Result::NotAllowed, chosen, {}, {}, std::move(*refusal)};
        }
        if (!meets(sheet, race.requirements))
            return {Result::Refused, chosen, shortfalls(sheet, race.requirements), {}, {}};
        RaceOutcome outcome{Result::Accepted, chosen, {}, {}, {}};
        for (const auto& change : race.changes)
            if (change) {
                const std::string before = sheet.text(change->ability);
                // Lenient, so an ability the user left empty still changes (from 0).
                sheet.write(change->ability, numberText(lenientReading(before) + change->by));
                outcome.changes.push_back(
                    {change->ability, change->by, before, sheet.text(change->ability)});
            }
        sheet.write(RAFLG, "1");
        sheet.write(PCRaceT, chosen);
        return outcome;
    }
    const bool prompt = chosen.empty() || chosen == info(PCRace).initialText;
    return {prompt ? Result::NoneChosen : Result::Unknown, chosen, {}, {}, {}};
}

void putBackLockedRace(Sheet& sheet) {
    sheet.write(Field::PCRace, sheet.text(Field::PCRaceT));
}

} // namespace quillmere
