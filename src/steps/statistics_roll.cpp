// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/statistics_roll.h"

#include "sheet/numbers.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"

#include <cmath>
#include <cstddef>

namespace quillmere {

int dieFromDraw(float draw) {
    // A draw just below 1 must not round up to a seventh face, and a scripted
    // draw outside [0, 1) must still give a die.
    const float face = std::floor(draw * 6.0f);
    if (!(face > 0.0f)) // also catches NaN
        return 1;
    return face >= 5.0f ? 6 : 1 + static_cast<int>(face);
}

RollOutcome rollStatistics(Sheet& sheet, RandomSource& random) {
    sheet.write(Field::STPD, "0");
    sheet.write(Field::RAFLG, "0");
    sheet.write(Field::CLFLG, "0");
    sheet.write(Field::CLCAT, "0");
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
            sum += dieFromDraw(random.draw());
        sheet.write(rolledAbilities[i], numberText(sum));
        outcome.rolled[i] = sum;
    }
    return outcome;
}

} // namespace quillmere
