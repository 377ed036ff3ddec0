// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ability_rules.h"

#include "rules/constitution_table.h"
#include "rules/dexterity_table.h"
#include "rules/language_table.h"
#include "rules/saving_throw_rules.h"
#include "rules/spell_caster_table.h"
#include "rules/strength_percentile_table.h"
#include "rules/strength_table.h"

namespace quillmere {

void attachAbilityRules(Sheet& sheet) {
    sheet.setRule(Field::STG, [](Sheet& s) { apply(s, strengthTable); });
    sheet.setRule(Field::STPD, [](Sheet& s) { apply(s, strengthPercentileTable); });
    sheet.setRule(Field::DEX, [](Sheet& s) { apply(s, dexterityTable); });
    sheet.setRule(Field::CON, [](Sheet& s) {
        apply(s, constitutionTable);
        applyRacialSaveBonus(s);
    });
    sheet.setRule(Field::INL, [](Sheet& s) { apply(s, languageTable); });
    // The racial bonus is the accepted race's, so it follows the race step too.
    sheet.setRule(Field::RAFLG, applyRacialSaveBonus);
    sheet.setRule(Field::PCRaceT, applyRacialSaveBonus);
    sheet.setRule(Field::PCClass, applySavingThrows);
}

bool applySpellCasterTable(Sheet& sheet) {
    return apply(sheet, spellCasterTable);
}

} // namespace quillmere
