// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table that rolls a character with a table code, logging every roll as
// the window does, for the tests of checking a character's rolls.
#include "dice/roll_entries.h"
#include "dice/table_code_dice.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps_fixture.h"

#include <QString>
#include <utility>

inline const QString tableCode = QStringLiteral("Wyvern's Rest");

struct Table {
    RecordedSheet s;
    ScriptedRandom clock;
    quillmere::CharacterDice dice{clock};
    quillmere::RollLog log;

    Table() {
        s.sheet.write(quillmere::Field::PCPlayer, "Ann");
        log.codeFingerprint = quillmere::tableCodeFingerprint(tableCode).toStdString();
    }

    void rollAbilities() {
        using namespace quillmere;
        ++log.attempt;
        dice.use(tableCode, QString::fromStdString(s.sheet.text(Field::PCPlayer)), log.attempt, 0);
        const RollOutcome outcome = rollStatistics(s.sheet, dice);
        log.entries.push_back(abilitiesEntry("2026-12-13T21:00:00Z", log.attempt, dice.take(),
                                             outcome.roll, {}, outcome));
    }
    void adjustForClassAndRoll() {
        using namespace quillmere;
        const ClassOutcome outcome = adjustForClass(s.sheet, dice);
        for (RollEntry& entry :
             classEntries("2026-12-13T21:01:00Z", log.attempt, dice.take(), outcome))
            log.entries.push_back(std::move(entry));
    }
    void rollHitPointsAndGold() {
        using namespace quillmere;
        const auto outcome = quillmere::rollHitPointsAndGold(s.sheet, dice, false);
        for (RollEntry& entry :
             hitPointsAndGoldEntries("2026-12-13T21:02:00Z", log.attempt, dice.take(), outcome))
            log.entries.push_back(std::move(entry));
    }

    // A fighter of the rolled abilities made strong enough to be accepted.
    void playAFighter() {
        using namespace quillmere;
        rollAbilities();
        s.sheet.write(Field::PCRace, "Human");
        adjustForRace(s.sheet);
        s.sheet.write(Field::PCClass, "Fighter/Thief");
        adjustForClassAndRoll();
        rollHitPointsAndGold();
    }
};
