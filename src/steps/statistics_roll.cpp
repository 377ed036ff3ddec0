// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/statistics_roll.h"

#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"

#include <cstddef>

namespace quillmere {

RollOutcome rollStatistics(Sheet& sheet, RandomSource& random) {
    sheet.write(Field::STPD, "0");
    sheet.write(Field::RAFLG, "0");
    sheet.write(Field::CLFLG, "0");
    sheet.write(Field::CLCAT, "0");
    sheet.write(Field::HPFLG, "0");
    // The pickers go back to the prompts they start with.
    sheet.write(Field::PCRace, info(Field::PCRace).initialText);
    sheet.write(Field::PCClass, info(Field::PCClass).initialText);
    for (const Field spellField : {Field::INML, Field::INCL, Field::INMS, Field::INII})
        sheet.write(spellField, "");

    random.reseed();
    RollOutcome outcome;
    for (std::size_t i = 0; i < rolledAbilities.size(); ++i) {
        int sum = 0;
        for (int die = 0; die < 3; ++die)
            sum += random.roll(6);
        sheet.write(rolledAbilities[i], numberText(sum));
        outcome.rolled[i] = sum;
    }
    return outcome;
}

} // namespace quillmere
