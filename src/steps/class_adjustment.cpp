// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/class_adjustment.h"

#include "rules/ability_rules.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/message_box.h"
#include "steps/minimums.h"
#include "steps/random_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace quillmere {
namespace {

using enum Field;

constexpr std::array<std::string_view, 10> fightingClasses{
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

constexpr std::array<std::string_view, 2> spellCasters{"Mage", "Illusionist"};

// Only these classes are ever locked; tested in this order.
constexpr std::array lockedClasses{
    Requirements{"Fighter", {Minimum{STG, 8}}},
    Requirements{"Paladin",
                 {Minimum{CON, 8}, Minimum{STG, 11}, Minimum{WIS, 12}, Minimum{CHA, 16}}},
    Requirements{"Ranger",
                 {Minimum{STG, 12}, Minimum{DEX, 12}, Minimum{CON, 13}, Minimum{WIS, 13}}},
};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool readsAs(const Sheet& sheet, Field field, double value) {
    const auto reading = strictReading(sheet.text(field));
    return reading && *reading == value;
}

} // namespace

int percentileFromDraw(float draw) {
    const float roll = std::floor(draw * 100.0f + 1.0f);
    if (!(roll > 1.0f)) // also catches NaN
        return 1;
    return roll >= 100.0f ? 100 : static_cast<int>(roll);
}

void adjustForClass(Sheet& sheet, MessageBox& messages, RandomSource& random) {
    if (flagIsSet(sheet, CLFLG)) {
        messages.show(classAlreadyChosenMessage);
        sheet.write(PCClass, sheet.text(PCClassT));
        return;
    }
    const std::string chosen = sheet.text(PCClass);

    // Every class gets a category, so no earlier choice's category lingers.
    if (isOneOf(chosen, fightingClasses)) {
        sheet.write(CLCAT, "1");
    } else if (isOneOf(chosen, spellCasters)) {
        sheet.write(CLCAT, "2");
        applySpellCasterTable(sheet);
    } else {
        sheet.write(CLCAT, "0");
    }

    const bool fighting = readsAs(sheet, CLCAT, 1);
    // Fighters get the Constitution hit point bonus that other classes cannot.
    if (fighting && readsAs(sheet, CON, 17))
        sheet.write(CNHP, "3");
    if (fighting && readsAs(sheet, STG, 18)) {
        random.reseed();
        sheet.write(STPD, numberText(percentileFromDraw(random.draw())));
    }
    if (fighting && readsAs(sheet, CON, 18))
        sheet.write(CNHP, "4");

    for (const Requirements& lockable : lockedClasses)
        if (chosen == lockable.name && meets(sheet, lockable)) {
            sheet.write(CLFLG, "1");
            sheet.write(PCClassT, chosen);
        }
}

} // namespace quillmere
