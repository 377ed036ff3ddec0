// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/saving_throw_rules.h"

#include "rules/class_groups.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <string>

namespace quillmere {

void applySavingThrows(Sheet& sheet) {
    const auto classes = classesOf(sheet.text(Field::PCClass));
    const SavingThrows saves = classes ? bestSavingThrows(*classes) : SavingThrows{};
    for (std::size_t i = 0; i < savingThrowCount; ++i)
        sheet.write(savingThrowFields[i], classes ? numberText(saves[i]) : std::string());
    sheet.write(Field::THAC0, classes ? numberText(firstLevelThac0) : std::string());
}

void applyRacialSaveBonus(Sheet& sheet) {
    const auto race = std::ranges::find(racialSaveBonuses,
                                        flagIsSet(sheet.text(Field::RAFLG))
                                            ? std::string_view(sheet.text(Field::PCRaceT))
                                            : std::string_view(),
                                        &RacialSaveBonus::race);
    const auto key = strictReading(sheet.text(Field::CON));
    const auto* row = key ? rowShownFor(racialSaveBonusTable, *key) : nullptr;
    if (race == racialSaveBonuses.end() || !row) {
        sheet.write(Field::SVRB, std::string());
        return;
    }
    std::string bonus(row->texts[0]);
    bonus += ' ';
    bonus += race->against;
    sheet.write(Field::SVRB, std::move(bonus));
}

} // namespace quillmere
