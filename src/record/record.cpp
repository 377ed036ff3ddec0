// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record.h"

#include "rules/race_classes.h"
#include "rules/rolling_methods.h"
#include "rules/saving_throw_rules.h"
#include "rules/strength_percentile.h"
#include "rules/thieving_skills.h"
#include "sheet/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace quillmere {
namespace {

using enum Field;

// Which derived values stand under which ability. The spell-caster values
// only count for a class that has them, and only such a class has them
// written, so they show when any of them holds a text.
struct AbilityRows {
    Field ability;
    std::span<const Field> details;
    std::span<const Field> detailsWhenAnyHeld;
};

constexpr Field strengthRow[] = {STHP, STDA, STWA, STMP, STOD, STBL};
constexpr Field dexterityRow[] = {DXRA, DXMA, DXDA};
constexpr Field constitutionRow[] = {CNHP, CNSS, CNRS, CNPS};
constexpr Field languageRow[] = {INNL};
constexpr Field spellCasterRow[] = {INML, INCL, INMS, INII};

constexpr std::array<AbilityRows, 7> abilityRows{{
    {STG, strengthRow, {}},
    {DEX, dexterityRow, {}},
    {CON, constitutionRow, {}},
    {INL, languageRow, spellCasterRow},
    {WIS, {}, {}},
    {CHA, {}, {}},
    {COM, {}, {}},
}};

// A picker's text, unless it is still the prompt it starts with.
std::string_view picked(const Sheet::Texts& texts, Field picker) {
    const std::string_view text = texts[indexOf(picker)];
    return text == info(picker).initialText ? std::string_view() : text;
}

// The accepted text once the step accepted it, else what the picker holds.
RecordChoice choice(const Sheet::Texts& texts, Field flag, Field acceptedField, Field picker) {
    const std::string_view label = shownDescription(picker);
    if (flagIsSet(texts[indexOf(flag)]))
        return {label, shownName(texts[indexOf(acceptedField)]), true};
    return {label, shownName(picked(texts, picker)), false};
}

RecordEntry entry(const Sheet::Texts& texts, Field field) {
    return {shownDescription(field), texts[indexOf(field)]};
}

// "text (aside)", or the text alone without an aside.
std::string withAside(std::string_view text, std::string_view aside) {
    std::string line(text);
    if (!aside.empty()) {
        line += line.empty() ? "(" : " (";
        line += aside;
        line += ')';
    }
    return line;
}

} // namespace

std::string_view strengthScore(std::string_view strength, std::string_view percentile) {
    return exceptionalStrength(strength, percentile).value_or(strength);
}

std::string choiceLine(std::string_view text, bool accepted) {
    return withAside(text, accepted ? acceptedMark : std::string_view());
}

std::string rolledLine(std::string_view value, std::string_view roll) {
    return withAside(value, roll);
}

std::string_view methodWords(std::string_view numeral) {
    const auto method = methodNamed(numeral);
    return method ? shownMethodName(rowOf(*method)) : numeral;
}

Record makeRecord(const Sheet::Texts& texts, std::string date, std::string rolls) {
    Record record;
    // The sheet's captions for who the character is: these are lines to
    // write on, as on the sheet itself.
    record.name = {shownCaption(PCName), texts[indexOf(PCName)]};
    record.player = {shownCaption(PCPlayer), texts[indexOf(PCPlayer)]};
    record.date = std::move(date);
    record.race = choice(texts, RAFLG, PCRaceT, PCRace);
    record.characterClass = choice(texts, CLFLG, PCClassT, PCClass);
    record.alignment = {shownDescription(PCAlign), shownName(picked(texts, PCAlign))};
    record.level = {levelLabel, characterLevel};
    record.maximumLevel = entry(texts, MAXLVL);
    if (record.maximumLevel.text.find(unlimitedWord) != std::string_view::npos)
        record.maximumLevel.text = lasting(shownMaximumLevel(record.maximumLevel.text));
    record.method = {shownDescription(RLMETH), methodWords(texts[indexOf(RLMETH)])};
    for (const AbilityRows& rows : abilityRows) {
        RecordAbility ability{entry(texts, rows.ability), {}};
        if (rows.ability == STG)
            ability.score.text = strengthScore(texts[indexOf(STG)], texts[indexOf(STPD)]);
        for (const Field detail : rows.details)
            ability.details.push_back(entry(texts, detail));
        const auto held = [&](Field field) { return !texts[indexOf(field)].empty(); };
        if (std::ranges::any_of(rows.detailsWhenAnyHeld, held))
            for (const Field detail : rows.detailsWhenAnyHeld)
                ability.details.push_back(entry(texts, detail));
        record.abilities.push_back(std::move(ability));
    }
    for (std::size_t i = 0; i < savingThrowCount; ++i)
        record.savingThrows[i] = entry(texts, savingThrowFields[i]);
    record.racialBonus = entry(texts, SVRB);
    record.thac0 = entry(texts, THAC0);
    record.firstLevel = {entry(texts, ARMC), entry(texts, MOVE), entry(texts, PRWS),
                         entry(texts, PRNS)};
    // A skill the class has shows its total; one it lacks is empty and left out.
    for (const ThievingSkill& skill : thievingSkills)
        if (!texts[indexOf(skill.total)].empty())
            record.skills.push_back({shownName(skill.name), texts[indexOf(skill.total)]});
    // The sheet's own captions: these are boxes to write in, not descriptions.
    record.hitPoints = {shownCaption(PCHP), texts[indexOf(PCHP)]};
    record.hitPointRoll = texts[indexOf(HPROLL)];
    record.gold = {shownCaption(Text1), texts[indexOf(Text1)]};
    record.goldRoll = texts[indexOf(GPROLL)];
    record.rolls = std::move(rolls);
    return record;
}

} // namespace quillmere
