// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/racial_adjustment.h"

#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/message_box.h"
#include "steps/minimums.h"

#include <array>
#include <optional>

namespace quillmere {
namespace {

struct AbilityChange {
    Field ability;
    int by;
};

struct Race {
    Requirements requirements;
    std::array<std::optional<AbilityChange>, 2> changes;
};

using enum Field;

// Tested in this order; the first race whose name and minimums hold applies.
constexpr std::array races{
    Race{{"Dwarf", {Minimum{STG, 7}, Minimum{CON, 10}}},
         {AbilityChange{CON, +1}, AbilityChange{CHA, -1}}},
    Race{{"Elf", {Minimum{INL, 7}, Minimum{DEX, 5}, Minimum{CON, 6}, Minimum{CHA, 7}}},
         {AbilityChange{DEX, +1}, AbilityChange{CON, -1}}},
    Race{{"Gnome", {Minimum{STG, 5}, Minimum{INL, 5}, Minimum{CON, 7}}},
         {AbilityChange{INL, +1}, AbilityChange{WIS, -1}}},
    Race{{"Half-elf", {Minimum{INL, 4}, Minimum{DEX, 5}, Minimum{CON, 5}}}, {}},
    Race{{"Halfling", {Minimum{STG, 6}, Minimum{INL, 6}, Minimum{DEX, 6}, Minimum{CON, 9}}},
         {AbilityChange{DEX, +1}, AbilityChange{STG, -1}}},
    Race{{"Human", {}}, {}},
};

} // namespace

void adjustForRace(Sheet& sheet, MessageBox& messages) {
    if (flagIsSet(sheet, RAFLG)) {
        messages.show(raceAlreadyChosenMessage);
        sheet.write(PCRace, sheet.text(PCRaceT));
        return;
    }
    const std::string& chosen = sheet.text(PCRace);
    for (const Race& race : races) {
        if (chosen != race.requirements.name || !meets(sheet, race.requirements))
            continue;
        for (const auto& change : race.changes)
            if (change) {
                // Lenient, so an ability the user left empty still changes (from 0).
                const double value = lenientReading(sheet.text(change->ability));
                sheet.write(change->ability, numberText(value + change->by));
            }
        sheet.write(RAFLG, "1");
        sheet.write(PCRaceT, std::string(chosen));
        return;
    }
}

} // namespace quillmere
