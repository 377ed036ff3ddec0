// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "rules/race_and_class_lists.h"
#include "words/words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The nine alignments, in the order the alignment picker offers them.
inline constexpr std::array<std::string_view, 9> alignmentList{
    trNoop("Names", "Lawful Good"),  trNoop("Names", "Neutral Good"),
    trNoop("Names", "Chaotic Good"), trNoop("Names", "Lawful Neutral"),
    trNoop("Names", "True Neutral"), trNoop("Names", "Chaotic Neutral"),
    trNoop("Names", "Lawful Evil"),  trNoop("Names", "Neutral Evil"),
    trNoop("Names", "Chaotic Evil"),
};

// A set of alignments, one bit each in the list's order.
using Alignments = unsigned;

constexpr Alignments alignmentsNamed(std::initializer_list<std::string_view> names) {
    Alignments set = 0;
    for (const std::string_view name : names)
        set |= 1u << static_cast<unsigned>(std::ranges::find(alignmentList, name) -
                                           alignmentList.begin());
    return set;
}

inline constexpr Alignments everyAlignment = (1u << alignmentList.size()) - 1;

// The classes that limit their alignments, and why, in the words the status
// line gives them. A class not listed may be of any alignment.
struct AlignmentLimit {
    std::string_view singleClass;
    Alignments allowed;
    std::string_view reason;
};

// clang-format off
inline constexpr auto alignmentLimits = std::to_array<AlignmentLimit>({
    {"Paladin", alignmentsNamed({"Lawful Good"}),
     trNoop("Rules", "Paladins must be Lawful Good.")},
    {"Ranger",  alignmentsNamed({"Lawful Good", "Neutral Good", "Chaotic Good"}),
     trNoop("Rules", "Rangers must be good: Lawful Good, Neutral Good or Chaotic Good.")},
    {"Druid",   alignmentsNamed({"True Neutral"}),
     trNoop("Rules", "Druids must be True Neutral.")},
    {"Bard",    alignmentsNamed({"Neutral Good", "Lawful Neutral", "True Neutral", "Chaotic Neutral", "Neutral Evil"}),
     trNoop("Rules", "Bards must be neutral: Neutral Good, Lawful Neutral, True Neutral, Chaotic Neutral or Neutral Evil.")},
    {"Thief",   everyAlignment & ~alignmentsNamed({"Lawful Good"}),
     trNoop("Rules", "Thieves cannot be Lawful Good.")},
});
// clang-format on

static_assert(std::ranges::all_of(alignmentLimits, [](const AlignmentLimit& limit) {
    return std::ranges::find(singleClasses, limit.singleClass, &SingleClass::name) !=
           singleClasses.end();
}));

constexpr std::optional<std::size_t> alignmentIndex(std::string_view name) {
    const auto found = std::ranges::find(alignmentList, name);
    if (found == alignmentList.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - alignmentList.begin());
}

// The alignments a class-list entry allows: those all its classes allow.
// Every alignment for a text that names no class on the list.
constexpr Alignments allowedAlignments(std::string_view classEntry) {
    const auto classes = classesOf(classEntry);
    Alignments allowed = everyAlignment;
    if (!classes)
        return allowed;
    for (const SingleClass& single : *classes)
        for (const AlignmentLimit& limit : alignmentLimits)
            if (limit.singleClass == single.name)
                allowed &= limit.allowed;
    return allowed;
}

// Why a class does not allow an alignment (its first class that does not),
// or nothing when it does or the texts name no class or no alignment.
constexpr std::optional<std::string_view> alignmentRefusal(std::string_view classEntry,
                                                           std::string_view alignment) {
    const auto index = alignmentIndex(alignment);
    const auto classes = classesOf(classEntry);
    if (!index || !classes)
        return std::nullopt;
    for (const SingleClass& single : *classes)
        for (const AlignmentLimit& limit : alignmentLimits)
            if (limit.singleClass == single.name && !(limit.allowed & (1u << *index)))
                return limit.reason;
    return std::nullopt;
}

// The alignments a ready-made character takes unless any its class allows
// is asked for: a party the game master did not ask otherwise of has no evil
// member. Every class allows one of them.
inline constexpr Alignments goodAndNeutral =
    alignmentsNamed({"Lawful Good", "Neutral Good", "Chaotic Good", "Lawful Neutral",
                     "True Neutral", "Chaotic Neutral"});
static_assert(std::ranges::all_of(classList, [](std::string_view entry) {
    return (allowedAlignments(entry) & goodAndNeutral) != 0;
}));

static_assert(allowedAlignments("Paladin") == alignmentsNamed({"Lawful Good"}));
static_assert(allowedAlignments("Cleric/Ranger") ==
              alignmentsNamed({"Lawful Good", "Neutral Good", "Chaotic Good"}));
static_assert(allowedAlignments("Select Class") == everyAlignment);
static_assert(alignmentRefusal("Fighter/Thief", "Lawful Good") == "Thieves cannot be Lawful Good.");

} // namespace quillmere
