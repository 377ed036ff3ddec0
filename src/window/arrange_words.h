// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/arrangement_model.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace quillmere {

// The Arrange Abilities dialog's words, in its translation context.
struct ArrangeWords {
    Q_DECLARE_TR_FUNCTIONS(ArrangeDialog)
};

// "Strength" for 0 to "Charisma" for 5.
QString abilityName(std::size_t ability);

// "A", "A and B", "A, B, and C".
QString listed(const QStringList& items, const QString& conjunction);

// A score as a screen reader should say it: "15: 6, 5, 4, and 1 dropped".
QString scoreInWords(const ScoreRoll& score);

// The dice in the order rolled, the dropped one in brackets: "6 [1] 5 4".
QString diceInBrief(const ScoreRoll& score);

// What giving a score did: "Strength now has 6, and Intelligence has 17."
QString scoreGivenNote(const ArrangementModel& model, const ScoreGiven& given);

// Where a die went, or why it could not: "Die 7 (6) goes to Charisma, now
// 15.", "Die 2 (5) cannot go to Strength: Strength would be 19, and no
// ability goes above 18."
QString diePlacedNote(const ArrangementModel& model, const DiePlaced& placed);

// A die stepped along its list, with the abilities it stepped over; empty
// where nothing happened and nothing was stepped over.
QString dieSteppedNote(const ArrangementModel& model, const DieStepped& stepped);

} // namespace quillmere
