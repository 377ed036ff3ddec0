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
#include <algorithm>
#include <functional>
#include <numeric>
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
        log.methodInDice = true;
    }

    // The code's dice for this attempt from the draw the log ends at, bound
    // to the method its abilities were rolled by, as the program rolls them.
    void rollOn(std::uint64_t draw) {
        using namespace quillmere;
        dice.use(tableCode, QString::fromStdString(s.sheet.text(Field::PCPlayer)), log.attempt,
                 draw, method);
    }
    void logged(std::vector<quillmere::RollEntry> entries) {
        for (quillmere::RollEntry& entry : entries)
            log.entries.push_back(std::move(entry));
        log.nextDraw = dice.nextDraw().value_or(log.nextDraw);
    }

    quillmere::RollingMethod method = quillmere::RollingMethod::I;

    // A roll by the method; arranged (methods III to V) the best score first,
    // to Strength, or (VI) a die to each ability in the order rolled.
    void rollAbilities() {
        using namespace quillmere;
        ++log.attempt;
        rollOn(0);
        if (!rowOf(method).arranged) {
            const RollOutcome outcome = rollStatistics(s.sheet, dice, method);
            logged({abilitiesEntry("2026-12-13T21:00:00Z", log.attempt, dice.take(), outcome.roll,
                                   {}, outcome)});
            return;
        }
        const AbilityRoll roll = rollForArranging(method, dice);
        Arrangement arrangement = inRolledOrder(roll);
        if (method != RollingMethod::VI) {
            std::vector<std::size_t> best(roll.scores.size());
            std::iota(best.begin(), best.end(), std::size_t{0});
            std::ranges::stable_sort(best, std::greater<>(),
                                     [&](std::size_t i) { return roll.scores[i].total; });
            for (std::size_t i = 0; i < abilityCount; ++i)
                arrangement.scoreOf[i] = best[i];
        }
        const RollOutcome outcome = writeAbilities(s.sheet, roll, *abilitiesOf(roll, arrangement));
        logged({abilitiesEntry("2026-12-13T21:00:00Z", log.attempt, dice.take(), roll, arrangement,
                               outcome)});
    }
    // A roll by the method (III to VI) that the player cancelled: logged,
    // the sheet as it was.
    void cancelRoll() {
        using namespace quillmere;
        ++log.attempt;
        rollOn(0);
        const AbilityRoll roll = rollForArranging(method, dice);
        logged({abilitiesEntry("2026-12-13T21:00:30Z", log.attempt, dice.take(), roll, {},
                               std::nullopt)});
    }
    void adjustForClassAndRoll() {
        using namespace quillmere;
        rollOn(log.nextDraw);
        const ClassOutcome outcome = adjustForClass(s.sheet, dice);
        logged(classEntries("2026-12-13T21:01:00Z", log.attempt, dice.take(), outcome));
    }
    void rollHitPointsAndGold(bool largest = false) {
        using namespace quillmere;
        rollOn(log.nextDraw);
        const auto outcome = quillmere::rollHitPointsAndGold(s.sheet, dice, largest);
        logged(hitPointsAndGoldEntries("2026-12-13T21:02:00Z", log.attempt, dice.take(), outcome));
    }
    // Taking back the step that logged the entries from the given one on, as
    // Edit > Undo does, or making it again.
    void logStep(quillmere::RollPurpose purpose, std::size_t from) {
        using namespace quillmere;
        const std::size_t end = log.entries.size();
        for (std::size_t roll = from; roll < end; ++roll) {
            if (log.entries[roll].purpose == RollPurpose::Undone ||
                log.entries[roll].purpose == RollPurpose::Redone)
                continue;
            RollEntry entry;
            entry.when = "2026-12-13T21:03:00Z";
            entry.purpose = purpose;
            entry.attempt = log.entries[roll].attempt;
            entry.step = roll;
            log.entries.push_back(std::move(entry));
        }
    }

    // A fighter of the rolled abilities made strong enough to be accepted.
    void playAFighter() {
        using namespace quillmere;
        rollAbilities();
        s.sheet.write(Field::PCRace, "Half-elf");
        adjustForRace(s.sheet);
        s.sheet.write(Field::PCClass, "Fighter/Thief");
        adjustForClassAndRoll();
        rollHitPointsAndGold();
    }
};
