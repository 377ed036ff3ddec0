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
};

inline constexpr std::array fieldInfos{
    FieldInfo{Field::STG, "STG", FieldKind::Ability, ""},
    FieldInfo{Field::DEX, "DEX", FieldKind::Ability, ""},
    FieldInfo{Field::CON, "CON", FieldKind::Ability, ""},
    FieldInfo{Field::INL, "INL", FieldKind::Ability, ""},
    FieldInfo{Field::WIS, "WIS", FieldKind::Ability, ""},
    FieldInfo{Field::CHA, "CHA", FieldKind::Ability, ""},
    FieldInfo{Field::COM, "COM", FieldKind::Ability, ""},
    FieldInfo{Field::STPD, "STPD", FieldKind::StrengthPercentile, ""},
    FieldInfo{Field::STHP, "STHP", FieldKind::Derived, ""},
    FieldInfo{Field::STDA, "STDA", FieldKind::Derived, ""},
    FieldInfo{Field::STWA, "STWA", FieldKind::Derived, ""},
    FieldInfo{Field::STMP, "STMP", FieldKind::Derived, ""},
    FieldInfo{Field::STOD, "STOD", FieldKind::Derived, ""},
    FieldInfo{Field::STBL, "STBL", FieldKind::Derived, ""},
    FieldInfo{Field::DXRA, "DXRA", FieldKind::Derived, ""},
    FieldInfo{Field::DXMA, "DXMA", FieldKind::Derived, ""},
    FieldInfo{Field::DXDA, "DXDA", FieldKind::Derived, ""},
    FieldInfo{Field::CNHP, "CNHP", FieldKind::Derived, ""},
    FieldInfo{Field::CNSS, "CNSS", FieldKind::Derived, ""},
    FieldInfo{Field::CNRS, "CNRS", FieldKind::Derived, ""},
    FieldInfo{Field::CNPS, "CNPS", FieldKind::Derived, ""},
    FieldInfo{Field::INNL, "INNL", FieldKind::Derived, ""},
    FieldInfo{Field::INML, "INML", FieldKind::Derived, ""},
    FieldInfo{Field::INCL, "INCL", FieldKind::Derived, ""},
    FieldInfo{Field::INMS, "INMS", FieldKind::Derived, ""},
    FieldInfo{Field::INII, "INII", FieldKind::Derived, ""},
    FieldInfo{Field::RAFLG, "RAFLG", FieldKind::StepState, "0"},
    FieldInfo{Field::PCRaceT, "PCRaceT", FieldKind::StepState, ""},
    FieldInfo{Field::CLFLG, "CLFLG", FieldKind::StepState, "0"},
    FieldInfo{Field::PCClassT, "PCClassT", FieldKind::StepState, ""},
    FieldInfo{Field::CLCAT, "CLCAT", FieldKind::StepState, "0"},
    FieldInfo{Field::PCRace, "PCRace", FieldKind::Picker, "Select Race"},
    FieldInfo{Field::PCClass, "PCClass", FieldKind::Picker, "Select Class"},
    FieldInfo{Field::PCHP, "PCHP", FieldKind::FreeEntry, "0"},
    FieldInfo{Field::Text1, "Text1", FieldKind::FreeEntry, "0"},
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
