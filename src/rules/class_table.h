// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "rules/minimums.h"
#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The class categories the class step records: the fighting classes get the
// hit point and exceptional Strength extras, the spell casters the
// spell-caster table.
inline constexpr std::array<std::string_view, 10> fightingClasses{
    "Fighter",
    "Ranger",
    "Paladin",
    "Fighter/Thief",
    "Fighter/Cleric",
    "Fighter/Mage",
    "Fighter/Mage/Thief",
    "Fighter/Illusionist",
    "Cleric/Ranger",
    "Fighter/Mage/Cleric",
};

inline constexpr std::array<std::string_view, 2> spellCasters{"Mage", "Illusionist"};

// Every single class's ability minimums. A minimum holds when the ability is
// above it: the table's numbers are one less than the published scores (Mage:
// Intelligence 9 or more).
// Published class ability requirements, as two public sources give them: the
// Player's Handbook class pages mirrored at mountnevermind.de/Dokumente/PHB
// (Druid, Illusionist, Thief) with naggaroth.daerma.com's core rules (Paladin),
// and gamebanshee.com's Baldur's Gate II class pages (Mage, Druid, Bard). They
// agree wherever both give a class.
inline constexpr auto classMinimums = [] {
    using enum Field;
    // clang-format off
    return std::array{
        //           Class          Minimums
        requirements("Fighter",     {{STG, 8}}),
        requirements("Paladin",     {{CON, 8}, {STG, 11}, {WIS, 12}, {CHA, 16}}),
        requirements("Ranger",      {{STG, 12}, {DEX, 12}, {CON, 13}, {WIS, 13}}),
        requirements("Cleric",      {{WIS, 8}}),
        requirements("Druid",       {{WIS, 11}, {CHA, 14}}),
        requirements("Mage",        {{INL, 8}}),
        requirements("Illusionist", {{INL, 8}, {DEX, 15}}),
        requirements("Thief",       {{DEX, 8}}),
        requirements("Bard",        {{DEX, 11}, {INL, 12}, {CHA, 14}}),
    };
    // clang-format on
}();

// The minimums of a class-list entry (a picker's text, read as what it names):
// every minimum of each of its classes, the higher where two classes bound the
// same ability. None for a text that names no class.
constexpr Requirements classRequirements(std::string_view entry) {
    Requirements made{pickedName(entry), {}};
    const auto classes = classesOf(entry);
    if (!classes)
        return made;
    for (const SingleClass& single : *classes)
        for (const Requirements& row : classMinimums)
            for (const auto& minimum : row.minimums) {
                if (row.name != single.name || !minimum)
                    continue;
                auto slot =
                    std::ranges::find_if(made.minimums, [&](const std::optional<Minimum>& m) {
                        return !m || m->ability == minimum->ability;
                    });
                if (slot == made.minimums.end())
                    throw "more minimums than a class entry holds"; // fails to compile
                if (!*slot || (*slot)->above < minimum->above)
                    *slot = minimum;
            }
    return made;
}

// The only classes that are ever locked, tested in this order, with their
// minimums.
inline constexpr std::array<std::string_view, 3> lockedClassNames{"Fighter", "Paladin", "Ranger"};
inline constexpr auto lockedClasses = [] {
    std::array<Requirements, lockedClassNames.size()> locked{};
    for (std::size_t i = 0; i < locked.size(); ++i)
        locked[i] = classRequirements(lockedClassNames[i]);
    return locked;
}();

consteval bool everyClassHasMinimums() {
    for (const std::string_view entry : classList)
        if (const auto classes = classesOf(entry))
            for (const SingleClass& single : *classes)
                if (std::ranges::find(classMinimums, single.name, &Requirements::name) ==
                    classMinimums.end())
                    return false;
    for (const Requirements& row : classMinimums)
        if (!classesOf(row.name) || classesOf(row.name)->count != 1)
            return false;
    // Every entry's minimums fit (classRequirements fails to compile otherwise).
    for (const std::string_view entry : classList)
        if (classRequirements(entry).name != entry)
            return false;
    return true;
}
static_assert(everyClassHasMinimums());

static_assert(std::ranges::all_of(fightingClasses, isClass));
static_assert(std::ranges::all_of(spellCasters, isClass));
static_assert(std::ranges::all_of(lockedClasses,
                                  [](const Requirements& entry) { return isClass(entry.name); }));

} // namespace quillmere
