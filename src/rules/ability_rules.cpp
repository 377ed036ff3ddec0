// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ability_rules.h"

#include "rules/constitution_table.h"
#include "rules/dexterity_table.h"
#include "rules/first_level_rules.h"
#include "rules/language_table.h"
#include "rules/saving_throw_rules.h"
#include "rules/spell_caster_table.h"
#include "rules/strength_percentile_table.h"
#include "rules/strength_table.h"

namespace quillmere {

void attachAbilityRules(Sheet& sheet) {
    sheet.setRule(Field::STG, [](Sheet& s) { apply(s, strengthTable); });
    sheet.setRule(Field::STPD, [](Sheet& s) { apply(s, strengthPercentileTable); });
    sheet.setRule(Field::DEX, [](Sheet& s) {
        apply(s, dexterityTable);
        applyArmourClass(s);
        applyThievingSkills(s);
    });
    sheet.setRule(Field::CON, [](Sheet& s) {
        apply(s, constitutionTable);
        applyRacialSaveBonus(s);
    });
    sheet.setRule(Field::INL, [](Sheet& s) {
        apply(s, languageTable);
        applyProficiencySlots(s);
    });
    // What follows the race follows the accepted race, so the race step.
    const Sheet::Rule raceRule = [](Sheet& s) {
        applyRacialSaveBonus(s);
        applyMovement(s);
        applyMaximumLevel(s);
        applyThievingSkills(s);
    };
    sheet.setRule(Field::RAFLG, raceRule);
    sheet.setRule(Field::PCRaceT, raceRule);
    sheet.setRule(Field::PCClass, [](Sheet& s) {
        applySavingThrows(s);
        applyProficiencySlots(s);
        applyMaximumLevel(s);
        applyThievingSkills(s);
    });
    for (const ThievingSkill& skill : thievingSkills)
        sheet.setRule(skill.points, applyThievingSkills);
}

void applyAbilityTables(Sheet& sheet) {
    apply(sheet, strengthTable);
    apply(sheet, strengthPercentileTable);
    apply(sheet, dexterityTable);
    apply(sheet, constitutionTable);
    apply(sheet, languageTable);
}

bool applySpellCasterTable(Sheet& sheet) {
    return apply(sheet, spellCasterTable);
}

} // namespace quillmere
