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
};

enum class FieldKind : unsigned char {
    Ability,            // rolled by the statistics step
    StrengthPercentile, // written by the steps, ruled like an ability
    Derived,            // written by a rule table
    StepState,          // progress of the race and class steps
    Picker,             // drop-down list with editable text
    FreeEntry,          // the user's own notes, never read by the program
};

struct FieldInfo {
    Field field;
    std::string_view name;
    FieldKind kind;
    std::string_view initialText;
    std::string_view description; // what the field holds, in full words
};

inline constexpr std::array fieldInfos{
    FieldInfo{Field::STG, "STG", FieldKind::Ability, "", "Strength"},
    FieldInfo{Field::DEX, "DEX", FieldKind::Ability, "", "Dexterity"},
    FieldInfo{Field::CON, "CON", FieldKind::Ability, "", "Constitution"},
    FieldInfo{Field::INL, "INL", FieldKind::Ability, "", "Intelligence"},
    FieldInfo{Field::WIS, "WIS", FieldKind::Ability, "", "Wisdom"},
    FieldInfo{Field::CHA, "CHA", FieldKind::Ability, "", "Charisma"},
    FieldInfo{Field::COM, "COM", FieldKind::Ability, "", "Comeliness"},
    FieldInfo{Field::STPD, "STPD", FieldKind::StrengthPercentile, "", "Strength percentile"},
    FieldInfo{Field::STHP, "STHP", FieldKind::Derived, "", "Hit probability adjustment"},
    FieldInfo{Field::STDA, "STDA", FieldKind::Derived, "", "Damage adjustment"},
    FieldInfo{Field::STWA, "STWA", FieldKind::Derived, "", "Weight allowance"},
    FieldInfo{Field::STMP, "STMP", FieldKind::Derived, "", "Maximum press"},
    FieldInfo{Field::STOD, "STOD", FieldKind::Derived, "", "Open doors, chances in 6"},
    FieldInfo{Field::STBL, "STBL", FieldKind::Derived, "", "Bend bars / lift gates, percent"},
    FieldInfo{Field::DXRA, "DXRA", FieldKind::Derived, "", "Reaction adjustment"},
    FieldInfo{Field::DXMA, "DXMA", FieldKind::Derived, "", "Missile attack adjustment"},
    FieldInfo{Field::DXDA, "DXDA", FieldKind::Derived, "", "Defensive adjustment"},
    FieldInfo{Field::CNHP, "CNHP", FieldKind::Derived, "", "Hit point adjustment"},
    FieldInfo{Field::CNSS, "CNSS", FieldKind::Derived, "", "System shock survival, percent"},
    FieldInfo{Field::CNRS, "CNRS", FieldKind::Derived, "", "Resurrection survival, percent"},
    FieldInfo{Field::CNPS, "CNPS", FieldKind::Derived, "", "Poison saving throw adjustment"},
    FieldInfo{Field::INNL, "INNL", FieldKind::Derived, "", "Number of languages"},
    FieldInfo{Field::INML, "INML", FieldKind::Derived, "", "Maximum spell level"},
    FieldInfo{Field::INCL, "INCL", FieldKind::Derived, "", "Chance to learn a spell, percent"},
    FieldInfo{Field::INMS, "INMS", FieldKind::Derived, "", "Maximum number of spells per level"},
    FieldInfo{Field::INII, "INII", FieldKind::Derived, "", "Immunity to illusions"},
    FieldInfo{Field::RAFLG, "RAFLG", FieldKind::StepState, "0", "Race chosen"},
    FieldInfo{Field::PCRaceT, "PCRaceT", FieldKind::StepState, "", "Accepted race"},
    FieldInfo{Field::CLFLG, "CLFLG", FieldKind::StepState, "0", "Class chosen"},
    FieldInfo{Field::PCClassT, "PCClassT", FieldKind::StepState, "", "Accepted class"},
    FieldInfo{Field::CLCAT, "CLCAT", FieldKind::StepState, "0", "Class category"},
    FieldInfo{Field::PCRace, "PCRace", FieldKind::Picker, "Select Race", "Race"},
    FieldInfo{Field::PCClass, "PCClass", FieldKind::Picker, "Select Class", "Class"},
    FieldInfo{Field::PCHP, "PCHP", FieldKind::FreeEntry, "0", "Hit points, yours to fill in"},
    FieldInfo{Field::Text1, "Text1", FieldKind::FreeEntry, "0", "Gold pieces, yours to fill in"},
};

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
static_assert(indexOf(Field::Text1) + 1 == fieldCount);
static_assert(fieldNamed("PCClassT") == Field::PCClassT && !fieldNamed("pcclasst"));

} // namespace quillmere
