// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quillmere {

// The four groups every class belongs to, richest first: a character of
// several classes rolls its gold as the richest of its groups.
enum class ClassGroup : unsigned char { Warrior, Priest, Rogue, Wizard };

// Gold at first level: count dice of the given sides, plus a bonus, times 10.
struct GoldDice {
    int count;
    int sides;
    int plus;
};

inline constexpr int goldMultiplier = 10;

// The saving throws, in the order the sheet shows them.
inline constexpr std::size_t savingThrowCount = 5;
using SavingThrows = std::array<int, savingThrowCount>;

struct GroupRow {
    ClassGroup group;
    std::string_view name;
    int hitDie;         // sides of the hit die at first level
    GoldDice gold;      // starting gold
    SavingThrows saves; // at first level: paralyzation, poison or death magic; rod, staff or
                        // wand; petrification or polymorph; breath weapon; spell
};

// clang-format off
inline constexpr std::array<GroupRow, 4> groupTable{{
    //                    Name       Hit die  Gold         Paralyzation  Rod  Petrification  Breath  Spell
    {ClassGroup::Warrior, "Warrior", 10,      {5, 4, 0},   {14,          16,  15,            17,     17}},
    {ClassGroup::Priest,  "Priest",  8,       {3, 6, 0},   {10,          14,  13,            16,     15}},
    {ClassGroup::Rogue,   "Rogue",   6,       {2, 6, 0},   {13,          14,  12,            16,     15}},
    {ClassGroup::Wizard,  "Wizard",  4,       {1, 4, 1},   {14,          11,  13,            15,     12}},
}};
// clang-format on

constexpr const GroupRow& rowOf(ClassGroup group) {
    return groupTable[static_cast<std::size_t>(group)];
}

consteval bool groupTableInEnumOrder() {
    for (std::size_t i = 0; i < groupTable.size(); ++i)
        if (static_cast<std::size_t>(groupTable[i].group) != i)
            return false;
    return true;
}
static_assert(groupTableInEnumOrder());

struct SingleClass {
    std::string_view name;
    ClassGroup group;
};

// The classes a picker entry is made of ("Fighter/Mage/Thief" of three).
// clang-format off
inline constexpr std::array<SingleClass, 9> singleClasses{{
    {"Fighter",     ClassGroup::Warrior},
    {"Ranger",      ClassGroup::Warrior},
    {"Paladin",     ClassGroup::Warrior},
    {"Mage",        ClassGroup::Wizard},
    {"Illusionist", ClassGroup::Wizard},
    {"Cleric",      ClassGroup::Priest},
    {"Druid",       ClassGroup::Priest},
    {"Thief",       ClassGroup::Rogue},
    {"Bard",        ClassGroup::Rogue},
}};
// clang-format on

// The classes of an entry of the class list, in the order it names them;
// nothing for a text that is not on the list. A picker's text is read as what
// it names (pickedName).
struct ClassesOf {
    static constexpr std::size_t most = 3;
    std::array<SingleClass, most> classes{};
    std::size_t count = 0;

    constexpr const SingleClass* begin() const { return classes.data(); }
    constexpr const SingleClass* end() const { return classes.data() + count; }
};

constexpr std::optional<ClassesOf> classesOf(std::string_view entry) {
    entry = pickedName(entry);
    if (!isClass(entry))
        return std::nullopt;
    ClassesOf made;
    while (!entry.empty()) {
        const std::size_t slash = entry.find('/');
        const std::string_view part = entry.substr(0, slash);
        entry = slash == std::string_view::npos ? std::string_view() : entry.substr(slash + 1);
        const auto single = std::ranges::find(singleClasses, part, &SingleClass::name);
        if (single == singleClasses.end() || made.count == ClassesOf::most)
            return std::nullopt;
        made.classes[made.count++] = *single;
    }
    return made;
}

// Every entry of the class list is made of classes the group table knows.
static_assert(std::ranges::all_of(classList, [](std::string_view entry) {
    return classesOf(entry).has_value();
}));
static_assert(classesOf("Fighter/Mage/Cleric")->count == 3 && !classesOf("Fighter/Bard"));
static_assert(classesOf("Paladin ")->count == 1 && classesOf(" Fighter/Mage")->count == 2);

// The richest group of a character's classes: the one its gold is rolled for.
constexpr ClassGroup richestGroup(const ClassesOf& classes) {
    ClassGroup richest = ClassGroup::Wizard;
    for (const SingleClass& single : classes)
        richest = std::min(richest, single.group);
    return richest;
}

// The best (lowest) of each saving throw among the classes' groups.
constexpr SavingThrows bestSavingThrows(const ClassesOf& classes) {
    SavingThrows best{99, 99, 99, 99, 99};
    for (const SingleClass& single : classes)
        for (std::size_t i = 0; i < savingThrowCount; ++i)
            best[i] = std::min(best[i], rowOf(single.group).saves[i]);
    return best;
}

static_assert(bestSavingThrows(*classesOf("Fighter/Mage")) == SavingThrows{14, 11, 13, 15, 12});
static_assert(richestGroup(*classesOf("Mage/Thief")) == ClassGroup::Rogue);

// Every character hits armour class 0 on a 20 at first level.
inline constexpr int firstLevelThac0 = 20;

} // namespace quillmere
