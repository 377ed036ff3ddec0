// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/words.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// Every piece of the character's state is the text of one of these fields.
// The enumerators carry the field names the window uses as object names.
enum class Field : unsigned char {
    // Abilities
    STG,
    DEX,
    CON,
    INL,
    WIS,
    CHA,
    COM,
    // Strength percentile
    STPD,
    // Strength row
    STHP,
    STDA,
    STWA,
    STMP,
    STOD,
    STBL,
    // Dexterity row
    DXRA,
    DXMA,
    DXDA,
    // Constitution row
    CNHP,
    CNSS,
    CNRS,
    CNPS,
    // Intelligence row: languages, then the spell-caster fields
    INNL,
    INML,
    INCL,
    INMS,
    INII,
    // Step state
    RAFLG,
    PCRaceT,
    CLFLG,
    PCClassT,
    CLCAT,
    // Pickers
    PCRace,
    PCClass,
    // Free entry
    PCHP,
    Text1,
    // Who the character is
    PCName,
    PCPlayer,
    PCAlign,
    // Saving throws and attack roll
    SVPP,
    SVRS,
    SVPE,
    SVBW,
    SVSP,
    SVRB,
    THAC0,
    // Hit points and gold: step state
    HPFLG,
    HPROLL,
    GPROLL,
    // The rolling method the abilities were rolled by
    RLMETH,
    // What the race allows the class, and the numbers a first-level character plays with
    MAXLVL,
    ARMC,
    MOVE,
    PRWS,
    PRNS,
    // Thieving skills: the points the player added to each, then each skill's percentage
    TPPP,
    TPOL,
    TPFT,
    TPMS,
    TPHS,
    TPDN,
    TPCW,
    TPRL,
    TSPP,
    TSOL,
    TSFT,
    TSMS,
    TSHS,
    TSDN,
    TSCW,
    TSRL,
};

enum class FieldKind : unsigned char {
    Ability,            // rolled by the statistics step
    StrengthPercentile, // written by the steps, ruled like an ability
    Derived,            // written by a rule table
    StepState,          // progress of the race and class steps
    Picker,             // drop-down list with editable text
    FreeEntry,          // the user's own notes, never read by the program; the
                        // hit point and gold step may write its roll into two of them
};

struct FieldInfo {
    Field field;
    std::string_view name;
    FieldKind kind;
    std::string_view initialText;
    std::string_view caption;     // of the label beside its box on the sheet; empty: none
    std::string_view description; // what the field holds, in full words
};

// clang-format off
inline constexpr auto fieldInfos = std::to_array<FieldInfo>({
    // Field, name, kind, initial text, caption, description
    {Field::STG,      "STG", FieldKind::Ability, "", trNoop("Field", "STR"), trNoop("Field", "Strength")},
    {Field::DEX,      "DEX", FieldKind::Ability, "", trNoop("Field", "DEX"), trNoop("Field", "Dexterity")},
    {Field::CON,      "CON", FieldKind::Ability, "", trNoop("Field", "CON"), trNoop("Field", "Constitution")},
    {Field::INL,      "INL", FieldKind::Ability, "", trNoop("Field", "INT"), trNoop("Field", "Intelligence")},
    {Field::WIS,      "WIS", FieldKind::Ability, "", trNoop("Field", "WIS"), trNoop("Field", "Wisdom")},
    {Field::CHA,      "CHA", FieldKind::Ability, "", trNoop("Field", "CHA"), trNoop("Field", "Charisma")},
    {Field::COM,      "COM", FieldKind::Ability, "", trNoop("Field", "COM"), trNoop("Field", "Comeliness")},
    {Field::STPD,     "STPD", FieldKind::StrengthPercentile, "", trNoop("Field", "/"), trNoop("Field", "Strength percentile")},
    {Field::STHP,     "STHP", FieldKind::Derived, "", trNoop("Field", "Hit Prob"), trNoop("Field", "Hit probability adjustment")},
    {Field::STDA,     "STDA", FieldKind::Derived, "", trNoop("Field", "Dam Adj"), trNoop("Field", "Damage adjustment")},
    {Field::STWA,     "STWA", FieldKind::Derived, "", trNoop("Field", "Wgt Allow"), trNoop("Field", "Weight allowance")},
    {Field::STMP,     "STMP", FieldKind::Derived, "", trNoop("Field", "Max Press"), trNoop("Field", "Maximum press")},
    {Field::STOD,     "STOD", FieldKind::Derived, "", trNoop("Field", "Open Doors"), trNoop("Field", "Open doors, chances in 6")},
    {Field::STBL,     "STBL", FieldKind::Derived, "", trNoop("Field", "Bend Bars / Lift Gates"), trNoop("Field", "Bend bars / lift gates, percent")},
    {Field::DXRA,     "DXRA", FieldKind::Derived, "", trNoop("Field", "Reac Adj"), trNoop("Field", "Reaction adjustment")},
    {Field::DXMA,     "DXMA", FieldKind::Derived, "", trNoop("Field", "Miss Atk Adj"), trNoop("Field", "Missile attack adjustment")},
    {Field::DXDA,     "DXDA", FieldKind::Derived, "", trNoop("Field", "Def Adj"), trNoop("Field", "Defensive adjustment")},
    {Field::CNHP,     "CNHP", FieldKind::Derived, "", trNoop("Field", "HP Adj"), trNoop("Field", "Hit point adjustment")},
    {Field::CNSS,     "CNSS", FieldKind::Derived, "", trNoop("Field", "System Shock"), trNoop("Field", "System shock survival, percent")},
    {Field::CNRS,     "CNRS", FieldKind::Derived, "", trNoop("Field", "Ress Surv"), trNoop("Field", "Resurrection survival, percent")},
    {Field::CNPS,     "CNPS", FieldKind::Derived, "", trNoop("Field", "Pois Save"), trNoop("Field", "Poison saving throw adjustment")},
    {Field::INNL,     "INNL", FieldKind::Derived, "", trNoop("Field", "# of Lang"), trNoop("Field", "Number of languages")},
    {Field::INML,     "INML", FieldKind::Derived, "", trNoop("Field", "Max Spell Lvl"), trNoop("Field", "Maximum spell level")},
    {Field::INCL,     "INCL", FieldKind::Derived, "", trNoop("Field", "Chanc Lrn Sp"), trNoop("Field", "Chance to learn a spell, percent")},
    {Field::INMS,     "INMS", FieldKind::Derived, "", trNoop("Field", "Max # Spells"), trNoop("Field", "Maximum number of spells per level")},
    {Field::INII,     "INII", FieldKind::Derived, "", trNoop("Field", "Illusion Immunity"), trNoop("Field", "Immunity to illusions")},
    {Field::RAFLG,    "RAFLG", FieldKind::StepState, "0", trNoop("Field", "Race step"), trNoop("Field", "Race chosen")},
    {Field::PCRaceT,  "PCRaceT", FieldKind::StepState, "", "", trNoop("Field", "Accepted race")},
    {Field::CLFLG,    "CLFLG", FieldKind::StepState, "0", trNoop("Field", "Class step"), trNoop("Field", "Class chosen")},
    {Field::PCClassT, "PCClassT", FieldKind::StepState, "", "", trNoop("Field", "Accepted class")},
    {Field::CLCAT,    "CLCAT", FieldKind::StepState, "0", trNoop("Field", "Category"), trNoop("Field", "Class category")},
    {Field::PCRace,   "PCRace", FieldKind::Picker, trNoop("Names", "Select Race"), trNoop("Field", "Race"), trNoop("Field", "Race")},
    {Field::PCClass,  "PCClass", FieldKind::Picker, trNoop("Names", "Select Class"), trNoop("Field", "Class"), trNoop("Field", "Class")},
    {Field::PCHP,     "PCHP", FieldKind::FreeEntry, "0", trNoop("Field", "Hit Points"), trNoop("Field", "Hit points, rolled or typed in")},
    {Field::Text1,    "Text1", FieldKind::FreeEntry, "0", trNoop("Field", "Gold Pieces"), trNoop("Field", "Gold pieces, rolled or typed in")},
    {Field::PCName,   "PCName", FieldKind::FreeEntry, "", trNoop("Field", "Character Name"), trNoop("Field", "Character name")},
    {Field::PCPlayer, "PCPlayer", FieldKind::FreeEntry, "", trNoop("Field", "Player"), trNoop("Field", "Player")},
    {Field::PCAlign,  "PCAlign", FieldKind::Picker, trNoop("Names", "Select Alignment"), trNoop("Field", "Alignment"), trNoop("Field", "Alignment")},
    {Field::SVPP,     "SVPP", FieldKind::Derived, "", trNoop("Field", "Paralyzation, Poison or Death Magic"), trNoop("Field", "Paralyzation, Poison or Death Magic")},
    {Field::SVRS,     "SVRS", FieldKind::Derived, "", trNoop("Field", "Rod, Staff or Wand"), trNoop("Field", "Rod, Staff or Wand")},
    {Field::SVPE,     "SVPE", FieldKind::Derived, "", trNoop("Field", "Petrification or Polymorph"), trNoop("Field", "Petrification or Polymorph")},
    {Field::SVBW,     "SVBW", FieldKind::Derived, "", trNoop("Field", "Breath Weapon"), trNoop("Field", "Breath Weapon")},
    {Field::SVSP,     "SVSP", FieldKind::Derived, "", trNoop("Field", "Spell"), trNoop("Field", "Spell")},
    {Field::SVRB,     "SVRB", FieldKind::Derived, "", trNoop("Field", "Racial Bonus"), trNoop("Field", "Racial saving throw bonus")},
    {Field::THAC0,    "THAC0", FieldKind::Derived, "", trNoop("Field", "THAC0"), trNoop("Field", "THAC0, to hit armour class 0")},
    {Field::HPFLG,    "HPFLG", FieldKind::StepState, "0", trNoop("Field", "HP"), trNoop("Field", "Hit points and gold rolled")},
    {Field::HPROLL,   "HPROLL", FieldKind::StepState, "", "", trNoop("Field", "Hit point roll")},
    {Field::GPROLL,   "GPROLL", FieldKind::StepState, "", "", trNoop("Field", "Gold roll")},
    {Field::RLMETH,   "RLMETH", FieldKind::StepState, "", trNoop("Field", "Method"), trNoop("Field", "Rolling method")},
    {Field::MAXLVL,   "MAXLVL", FieldKind::Derived, "", trNoop("Field", "Maximum level"), trNoop("Field", "Maximum level")},
    {Field::ARMC,     "ARMC", FieldKind::Derived, "", trNoop("Field", "Armour class (no armour)"), trNoop("Field", "Armour class (no armour)")},
    {Field::MOVE,     "MOVE", FieldKind::Derived, "", trNoop("Field", "Movement"), trNoop("Field", "Movement rate")},
    {Field::PRWS,     "PRWS", FieldKind::Derived, "", trNoop("Field", "Weapon slots"), trNoop("Field", "Weapon proficiency slots")},
    {Field::PRNS,     "PRNS", FieldKind::Derived, "", trNoop("Field", "Nonweapon slots"), trNoop("Field", "Nonweapon proficiency slots")},
    {Field::TPPP,     "TPPP", FieldKind::StepState, "", "", trNoop("Field", "Pick Pockets, points added")},
    {Field::TPOL,     "TPOL", FieldKind::StepState, "", "", trNoop("Field", "Open Locks, points added")},
    {Field::TPFT,     "TPFT", FieldKind::StepState, "", "", trNoop("Field", "Find/Remove Traps, points added")},
    {Field::TPMS,     "TPMS", FieldKind::StepState, "", "", trNoop("Field", "Move Silently, points added")},
    {Field::TPHS,     "TPHS", FieldKind::StepState, "", "", trNoop("Field", "Hide in Shadows, points added")},
    {Field::TPDN,     "TPDN", FieldKind::StepState, "", "", trNoop("Field", "Detect Noise, points added")},
    {Field::TPCW,     "TPCW", FieldKind::StepState, "", "", trNoop("Field", "Climb Walls, points added")},
    {Field::TPRL,     "TPRL", FieldKind::StepState, "", "", trNoop("Field", "Read Languages, points added")},
    {Field::TSPP,     "TSPP", FieldKind::Derived, "", trNoop("Field", "Pick Pockets"), trNoop("Field", "Pick Pockets, percent")},
    {Field::TSOL,     "TSOL", FieldKind::Derived, "", trNoop("Field", "Open Locks"), trNoop("Field", "Open Locks, percent")},
    {Field::TSFT,     "TSFT", FieldKind::Derived, "", trNoop("Field", "Find/Remove Traps"), trNoop("Field", "Find/Remove Traps, percent")},
    {Field::TSMS,     "TSMS", FieldKind::Derived, "", trNoop("Field", "Move Silently"), trNoop("Field", "Move Silently, percent")},
    {Field::TSHS,     "TSHS", FieldKind::Derived, "", trNoop("Field", "Hide in Shadows"), trNoop("Field", "Hide in Shadows, percent")},
    {Field::TSDN,     "TSDN", FieldKind::Derived, "", trNoop("Field", "Detect Noise"), trNoop("Field", "Detect Noise, percent")},
    {Field::TSCW,     "TSCW", FieldKind::Derived, "", trNoop("Field", "Climb Walls"), trNoop("Field", "Climb Walls, percent")},
    {Field::TSRL,     "TSRL", FieldKind::Derived, "", trNoop("Field", "Read Languages"), trNoop("Field", "Read Languages, percent")},
});
// clang-format on

inline constexpr std::size_t fieldCount = fieldInfos.size();

constexpr std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

constexpr const FieldInfo& info(Field field) {
    return fieldInfos[indexOf(field)];
}

// The caption and the description in the user's language, for showing.
inline std::string_view shownCaption(Field field) {
    return translated("Field", info(field).caption);
}
inline std::string_view shownDescription(Field field) {
    return translated("Field", info(field).description);
}

constexpr std::string_view fieldName(Field field) {
    return info(field).name;
}

constexpr std::optional<Field> fieldNamed(std::string_view name) {
    for (const auto& entry : fieldInfos)
        if (entry.name == name)
            return entry.field;
    return std::nullopt;
}

// The table is indexed by the enumeration, so each row must sit at its own index.
consteval bool fieldInfosInEnumOrder() {
    for (std::size_t i = 0; i < fieldInfos.size(); ++i)
        if (indexOf(fieldInfos[i].field) != i)
            return false;
    return true;
}
static_assert(fieldInfosInEnumOrder());
static_assert(indexOf(Field::TSRL) + 1 == fieldCount);
static_assert(fieldNamed("PCClassT") == Field::PCClassT && !fieldNamed("pcclasst"));

} // namespace quillmere
