// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/racial_adjustment.h"

#include "rules/race_table.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/message_box.h"
#include "steps/step_flag.h"

#include <string>

namespace quillmere {

void adjustForRace(Sheet& sheet, MessageBox& messages) {
    using enum Field;
    if (flagIsSet(sheet, RAFLG)) {
        messages.show(raceAlreadyChosenMessage);
        sheet.write(PCRace, sheet.text(PCRaceT));
        return;
    }
    const std::string& chosen = sheet.text(PCRace);
    for (const Race& race : raceTable) {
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
