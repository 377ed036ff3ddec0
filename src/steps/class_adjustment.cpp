// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/class_adjustment.h"

#include "rules/ability_rules.h"
#include "rules/class_table.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/message_box.h"
#include "steps/random_source.h"
#include "steps/step_flag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace quillmere {
namespace {

using enum Field;

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::ranges::find(names, name) != names.end();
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
