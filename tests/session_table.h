// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A character played under a table code through its session, step by step as
// the window plays it, and what its file holds: the sheet and a copy of the
// log, for a test to tamper with before the character is checked.
#include "session/character_session.h"
#include "sheet_fixture.h"
#include "steps_fixture.h"

#include <QString>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <numeric>

inline const QString tableCode = QStringLiteral("Wyvern's Rest");

struct Table {
    RecordedSheet s;
    ScriptedRandom clock;
    quillmere::CharacterSession session{s.sheet, clock};
    quillmere::RollingMethod method = quillmere::RollingMethod::I;
    // The log as the file holds it: the session's, copied after each step.
    quillmere::RollLog log;

    explicit Table(const QString& player = QStringLiteral("Ann")) {
        clock.scriptFaces({1}); // never rolled: the code rolls every die
        session.setTableCode(tableCode);
        s.sheet.write(quillmere::Field::PCPlayer, player.toStdString());
    }

    // A roll by the method; arranged (methods III to V) the best score first,
    // to Strength, or (VI) a die to each ability in the order rolled.
    void rollAbilities() {
        rollAs([](const quillmere::AbilityRoll& roll) { return best(roll); });
    }
    // A roll by the method (III to VI) that the player cancelled: logged,
    // the sheet as it was.
    void cancelRoll() {
        rollAs(
            [](const quillmere::AbilityRoll&) { return std::optional<quillmere::Arrangement>(); });
    }
    void chooseRace(const std::string& race) {
        s.sheet.write(quillmere::Field::PCRace, race);
        run(quillmere::Step::RacialAdjustment);
    }
    void chooseClass(const std::string& className) {
        s.sheet.write(quillmere::Field::PCClass, className);
        run(quillmere::Step::ClassAdjustment);
    }
    void rollHitPointsAndGold(bool largest = false) {
        run(quillmere::Step::HitPointsAndGold, largest);
    }
    // The Thieving Skills dialog's OK, with the points for each skill in
    // the dialog's order.
    void spendThievingPoints(const quillmere::SkillValues& points) {
        session.spendThievingPoints(points);
        log = session.rolls();
    }
    // Edit > Undo and Edit > Redo.
    void undo() {
        session.history()->undo();
        log = session.rolls();
    }
    void redo() {
        session.history()->redo();
        log = session.rolls();
    }

    // A fighter of the rolled abilities made strong enough to be accepted.
    void playAFighter() {
        rollAbilities();
        chooseRace("Half-elf");
        chooseClass("Fighter/Thief");
        rollHitPointsAndGold();
    }

private:
    using Arranger =
        std::function<std::optional<quillmere::Arrangement>(const quillmere::AbilityRoll&)>;

    static std::optional<quillmere::Arrangement> best(const quillmere::AbilityRoll& roll) {
        using namespace quillmere;
        Arrangement arrangement = inRolledOrder(roll);
        if (roll.method != RollingMethod::VI) {
            std::vector<std::size_t> order(roll.scores.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::ranges::stable_sort(order, std::greater<>(),
                                     [&](std::size_t i) { return roll.scores[i].total; });
            for (std::size_t i = 0; i < abilityCount; ++i)
                arrangement.scoreOf[i] = order[i];
        }
        return arrangement;
    }

    void rollAs(const Arranger& arranger) {
        quillmere::PlayerAnswers answers;
        answers.arrange = arranger;
        session.run(quillmere::Step::GenerateStatistics, {method, false}, answers);
        log = session.rolls();
    }
    void run(quillmere::Step step, bool largest = false) {
        session.run(step, {method, largest});
        log = session.rolls();
    }
};
