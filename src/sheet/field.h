// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    //               Name        Kind                           Initial text        Caption                                Description
    {Field::STG,      "STG",      FieldKind::Ability,            "",                 "STR",                                 "Strength"},
    {Field::DEX,      "DEX",      FieldKind::Ability,            "",                 "DEX",                                 "Dexterity"},
    {Field::CON,      "CON",      FieldKind::Ability,            "",                 "CON",                                 "Constitution"},
    {Field::INL,      "INL",      FieldKind::Ability,            "",                 "INT",                                 "Intelligence"},
    {Field::WIS,      "WIS",      FieldKind::Ability,            "",                 "WIS",                                 "Wisdom"},
    {Field::CHA,      "CHA",      FieldKind::Ability,            "",                 "CHA",                                 "Charisma"},
    {Field::COM,      "COM",      FieldKind::Ability,            "",                 "COM",                                 "Comeliness"},
    {Field::STPD,     "STPD",     FieldKind::StrengthPercentile, "",                 "/",                                   "Strength percentile"},
    {Field::STHP,     "STHP",     FieldKind::Derived,            "",                 "Hit Prob",                            "Hit probability adjustment"},
    {Field::STDA,     "STDA",     FieldKind::Derived,            "",                 "Dam Adj",                             "Damage adjustment"},
    {Field::STWA,     "STWA",     FieldKind::Derived,            "",                 "Wgt Allow",                           "Weight allowance"},
    {Field::STMP,     "STMP",     FieldKind::Derived,            "",                 "Max Press",                           "Maximum press"},
    {Field::STOD,     "STOD",     FieldKind::Derived,            "",                 "Open Doors",                          "Open doors, chances in 6"},
    {Field::STBL,     "STBL",     FieldKind::Derived,            "",                 "Bend Bars / Lift Gates",              "Bend bars / lift gates, percent"},
    {Field::DXRA,     "DXRA",     FieldKind::Derived,            "",                 "Reac Adj",                            "Reaction adjustment"},
    {Field::DXMA,     "DXMA",     FieldKind::Derived,            "",                 "Miss Atk Adj",                        "Missile attack adjustment"},
    {Field::DXDA,     "DXDA",     FieldKind::Derived,            "",                 "Def Adj",                             "Defensive adjustment"},
    {Field::CNHP,     "CNHP",     FieldKind::Derived,            "",                 "HP Adj",                              "Hit point adjustment"},
    {Field::CNSS,     "CNSS",     FieldKind::Derived,            "",                 "System Shock",                        "System shock survival, percent"},
    {Field::CNRS,     "CNRS",     FieldKind::Derived,            "",                 "Ress Surv",                           "Resurrection survival, percent"},
    {Field::CNPS,     "CNPS",     FieldKind::Derived,            "",                 "Pois Save",                           "Poison saving throw adjustment"},
    {Field::INNL,     "INNL",     FieldKind::Derived,            "",                 "# of Lang",                           "Number of languages"},
    {Field::INML,     "INML",     FieldKind::Derived,            "",                 "Max Spell Lvl",                       "Maximum spell level"},
    {Field::INCL,     "INCL",     FieldKind::Derived,            "",                 "Chanc Lrn Sp",                        "Chance to learn a spell, percent"},
    {Field::INMS,     "INMS",     FieldKind::Derived,            "",                 "Max # Spells",                        "Maximum number of spells per level"},
    {Field::INII,     "INII",     FieldKind::Derived,            "",                 "Illusion Immunity",                   "Immunity to illusions"},
    {Field::RAFLG,    "RAFLG",    FieldKind::StepState,          "0",                "Race step",                           "Race chosen"},
    {Field::PCRaceT,  "PCRaceT",  FieldKind::StepState,          "",                 "",                                    "Accepted race"},
    {Field::CLFLG,    "CLFLG",    FieldKind::StepState,          "0",                "Class step",                          "Class chosen"},
    {Field::PCClassT, "PCClassT", FieldKind::StepState,          "",                 "",                                    "Accepted class"},
    {Field::CLCAT,    "CLCAT",    FieldKind::StepState,          "0",                "Category",                            "Class category"},
    {Field::PCRace,   "PCRace",   FieldKind::Picker,             "Select Race",      "Race",                                "Race"},
    {Field::PCClass,  "PCClass",  FieldKind::Picker,             "Select Class",     "Class",                               "Class"},
    {Field::PCHP,     "PCHP",     FieldKind::FreeEntry,          "0",                "Hit Points",                          "Hit points, rolled or typed in"},
    {Field::Text1,    "Text1",    FieldKind::FreeEntry,          "0",                "Gold Pieces",                         "Gold pieces, rolled or typed in"},
    {Field::PCName,   "PCName",   FieldKind::FreeEntry,          "",                 "Character Name",                      "Character name"},
    {Field::PCPlayer, "PCPlayer", FieldKind::FreeEntry,          "",                 "Player",                              "Player"},
    {Field::PCAlign,  "PCAlign",  FieldKind::Picker,             "Select Alignment", "Alignment",                           "Alignment"},
    {Field::SVPP,     "SVPP",     FieldKind::Derived,            "",                 "Paralyzation, Poison or Death Magic", "Paralyzation, Poison or Death Magic"},
    {Field::SVRS,     "SVRS",     FieldKind::Derived,            "",                 "Rod, Staff or Wand",                  "Rod, Staff or Wand"},
    {Field::SVPE,     "SVPE",     FieldKind::Derived,            "",                 "Petrification or Polymorph",          "Petrification or Polymorph"},
    {Field::SVBW,     "SVBW",     FieldKind::Derived,            "",                 "Breath Weapon",                       "Breath Weapon"},
    {Field::SVSP,     "SVSP",     FieldKind::Derived,            "",                 "Spell",                               "Spell"},
    {Field::SVRB,     "SVRB",     FieldKind::Derived,            "",                 "Racial Bonus",                        "Racial saving throw bonus"},
    {Field::THAC0,    "THAC0",    FieldKind::Derived,            "",                 "THAC0",                               "THAC0, to hit armour class 0"},
    {Field::HPFLG,    "HPFLG",    FieldKind::StepState,          "0",                "HP",                                  "Hit points and gold rolled"},
    {Field::HPROLL,   "HPROLL",   FieldKind::StepState,          "",                 "",                                    "Hit point roll"},
    {Field::GPROLL,   "GPROLL",   FieldKind::StepState,          "",                 "",                                    "Gold roll"},
    {Field::RLMETH,   "RLMETH",   FieldKind::StepState,          "",                 "Method",                              "Rolling method"},
    {Field::MAXLVL,   "MAXLVL",   FieldKind::Derived,            "",                 "Maximum level",                       "Maximum level"},
    {Field::ARMC,     "ARMC",     FieldKind::Derived,            "",                 "Armour class (no armour)",            "Armour class (no armour)"},
    {Field::MOVE,     "MOVE",     FieldKind::Derived,            "",                 "Movement",                            "Movement rate"},
    {Field::PRWS,     "PRWS",     FieldKind::Derived,            "",                 "Weapon slots",                        "Weapon proficiency slots"},
    {Field::PRNS,     "PRNS",     FieldKind::Derived,            "",                 "Nonweapon slots",                     "Nonweapon proficiency slots"},
    {Field::TPPP,     "TPPP",     FieldKind::StepState,          "",                 "",                                    "Pick Pockets, points added"},
    {Field::TPOL,     "TPOL",     FieldKind::StepState,          "",                 "",                                    "Open Locks, points added"},
    {Field::TPFT,     "TPFT",     FieldKind::StepState,          "",                 "",                                    "Find/Remove Traps, points added"},
    {Field::TPMS,     "TPMS",     FieldKind::StepState,          "",                 "",                                    "Move Silently, points added"},
    {Field::TPHS,     "TPHS",     FieldKind::StepState,          "",                 "",                                    "Hide in Shadows, points added"},
    {Field::TPDN,     "TPDN",     FieldKind::StepState,          "",                 "",                                    "Detect Noise, points added"},
    {Field::TPCW,     "TPCW",     FieldKind::StepState,          "",                 "",                                    "Climb Walls, points added"},
    {Field::TPRL,     "TPRL",     FieldKind::StepState,          "",                 "",                                    "Read Languages, points added"},
    {Field::TSPP,     "TSPP",     FieldKind::Derived,            "",                 "Pick Pockets",                        "Pick Pockets, percent"},
    {Field::TSOL,     "TSOL",     FieldKind::Derived,            "",                 "Open Locks",                          "Open Locks, percent"},
    {Field::TSFT,     "TSFT",     FieldKind::Derived,            "",                 "Find/Remove Traps",                   "Find/Remove Traps, percent"},
    {Field::TSMS,     "TSMS",     FieldKind::Derived,            "",                 "Move Silently",                       "Move Silently, percent"},
    {Field::TSHS,     "TSHS",     FieldKind::Derived,            "",                 "Hide in Shadows",                     "Hide in Shadows, percent"},
    {Field::TSDN,     "TSDN",     FieldKind::Derived,            "",                 "Detect Noise",                        "Detect Noise, percent"},
    {Field::TSCW,     "TSCW",     FieldKind::Derived,            "",                 "Climb Walls",                         "Climb Walls, percent"},
    {Field::TSRL,     "TSRL",     FieldKind::Derived,            "",                 "Read Languages",                      "Read Languages, percent"},
});
// clang-format on

inline constexpr std::size_t fieldCount = fieldInfos.size();

constexpr std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

constexpr const FieldInfo& info(Field field) {
    return fieldInfos[indexOf(field)];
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
