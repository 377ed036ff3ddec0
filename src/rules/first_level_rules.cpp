// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/first_level_rules.h"

#include "rules/movement_table.h"
#include "rules/proficiency_slots.h"
#include "rules/race_classes.h"
#include "rules/saving_throw_rules.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quillmere {

using enum Field;

std::string_view acceptedRace(const Sheet& sheet) {
    return flagIsSet(sheet.text(RAFLG)) ? std::string_view(sheet.text(PCRaceT))
                                        : std::string_view();
}

void applyArmourClass(Sheet& sheet) {
    const auto adjustment = strictReading(sheet.text(DXDA));
    sheet.write(ARMC, adjustment ? numberText(unarmouredArmourClass + *adjustment) : std::string());
}

void applyMovement(Sheet& sheet) {
    const auto row = std::ranges::find(movementTable, acceptedRace(sheet), &RaceMovement::race);
    sheet.write(MOVE, row == movementTable.end() ? std::string() : numberText(row->movement));
}

void applyProficiencySlots(Sheet& sheet) {
    const auto classes = classesOf(sheet.text(PCClass));
    if (!classes) {
        sheet.write(PRWS, std::string());
        sheet.write(PRNS, std::string());
        return;
    }
    const ProficiencySlots slots = slotsOf(*classes);
    const auto languages = strictReading(sheet.text(INNL));
    sheet.write(PRWS, numberText(slots.weapon));
    sheet.write(PRNS, numberText(slots.nonweapon + languages.value_or(0)));
}

void applyMaximumLevel(Sheet& sheet) {
    sheet.write(MAXLVL, maximumLevelText(acceptedRace(sheet), sheet.text(PCClass)));
}

namespace {

// Points as the box holds them: whatever was typed, read leniently, kept
// within bounds no sum of skills can overflow (no skill takes more than 30).
int typedPoints(const std::string& text) {
    constexpr double bound = 1'000'000;
    const double reading = std::floor(lenientReading(text));
    return static_cast<int>(std::isnan(reading) ? 0 : std::clamp(reading, -bound, bound));
}

} // namespace

SkillBreakdown skillBreakdown(const Sheet& sheet, const SkillValues* points) {
    SkillBreakdown parts{};
    const SkillClass* skills = skillClassOf(sheet.text(PCClass));
    if (!skills)
        return parts;
    const SkillValues race = raceSkillAdjustment(acceptedRace(sheet));
    const auto dexterity = strictReading(sheet.text(DEX));
    const auto* dexterityRow = dexterity ? rowShownFor(skillDexterityTable, *dexterity) : nullptr;
    for (std::size_t i = 0; i < skillCount; ++i) {
        SkillParts& part = parts[i];
        part.has = skills->has[i];
        if (!part.has)
            continue;
        part.base = skills->base[i];
        part.race = race[i];
        if (dexterityRow && i < dexterityRow->texts.size())
            part.dexterity = static_cast<int>(lenientReading(dexterityRow->texts[i]));
        part.points = points ? (*points)[i] : typedPoints(sheet.text(thievingSkills[i].points));
    }
    return parts;
}

int skillPointsOf(const Sheet& sheet) {
    const SkillClass* skills = skillClassOf(sheet.text(PCClass));
    return skills ? skills->points : 0;
}

void applyThievingSkills(Sheet& sheet) {
    // Before the abilities are rolled, or at a Dexterity the table has no row
    // for, no skill has a total to show.
    const auto dexterity = strictReading(sheet.text(DEX));
    const bool dexterityHasRow = dexterity && rowShownFor(skillDexterityTable, *dexterity);
    const SkillBreakdown parts = skillBreakdown(sheet);
    for (std::size_t i = 0; i < skillCount; ++i)
        sheet.write(thievingSkills[i].total, parts[i].has && dexterityHasRow
                                                 ? numberText(std::max(0, parts[i].total()))
                                                 : std::string());
}

void deriveFromChoices(Sheet& sheet) {
    applySavingThrows(sheet);
    applyRacialSaveBonus(sheet);
    applyArmourClass(sheet);
    applyMovement(sheet);
    applyProficiencySlots(sheet);
    applyMaximumLevel(sheet);
    applyThievingSkills(sheet);
}

} // namespace quillmere
