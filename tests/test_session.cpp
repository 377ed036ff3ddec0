// SPDX-License-Identifier: GPL-3.0-or-later
// The character's session with no window: the steps run, logged and undone
// through it, edits kept as entries of its history, a character opened in
// place of another and taken back.
#include "dice/table_code_dice.h"
#include "session/character_session.h"
#include "steps_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace quillmere;

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void stepsAreLoggedAndUndoneAsEntries();
    void aStepThatChangesNothingLeavesNoEntry();
    void aLockedStepTellsThePlayerBeforeThePickerIsPutBack();
    void anArrangedRollTheyCancelIsLoggedAndChangesNothing();
    void aTableCodeRollsTheSameFirstRollForTheSamePlayer();
    void editsMergeWithinARunOfTyping_data();
    void editsMergeWithinARunOfTyping();
    void anOpenedCharacterIsOneEntry();
};

namespace {

struct Session {
    RecordedSheet s;
    ScriptedRandom clock{{0.5f}};
    CharacterSession session{s.sheet, clock};

    void type(Field field, const std::string& text, EditKind kind) {
        session.beginEdit();
        s.sheet.write(field, text);
        session.endEdit(field, kind);
    }
};

} // namespace

void SessionTest::stepsAreLoggedAndUndoneAsEntries() {
    Session t;
    const StepResult rolled = t.session.run(Step::GenerateStatistics, {});
    QVERIFY(std::holds_alternative<RollOutcome>(rolled.outcome));
    QCOMPARE(rolled.logged.size(), 1u);
    QCOMPARE(rolled.logged[0].purpose, RollPurpose::AbilityScores);
    QCOMPARE(rolled.logged[0].method, std::string("I"));
    QVERIFY(!rolled.changes.empty());
    QCOMPARE(t.session.rolls().attempt, 1u);
    QCOMPARE(t.session.history()->undoText(), QStringLiteral("Generate Statistics"));

    t.s.sheet.write(Field::PCClass, "Cleric");
    const std::string noHitPoints = t.s.sheet.text(Field::PCHP);
    const StepResult gold = t.session.run(Step::HitPointsAndGold, {});
    QCOMPARE(gold.logged.size(), 2u); // hit points, gold
    const std::string hitPoints = t.s.sheet.text(Field::PCHP);

    // Undone, the sheet is as before and the log says so; nothing is taken out.
    t.session.history()->undo();
    QCOMPARE(t.s.sheet.text(Field::PCHP), noHitPoints);
    QVERIFY(noHitPoints != hitPoints);
    QCOMPARE(t.session.rolls().entries.size(), 5u);
    QCOMPARE(t.session.rolls().entries[3].purpose, RollPurpose::Undone);
    QCOMPARE(t.session.rolls().entries[3].step, std::optional<std::size_t>(1));
    QCOMPARE(t.session.rolls().entries[4].step, std::optional<std::size_t>(2));
    t.session.history()->redo();
    QCOMPARE(t.s.sheet.text(Field::PCHP), hitPoints);
    QCOMPARE(t.session.rolls().entries.back().purpose, RollPurpose::Redone);
    QCOMPARE(t.session.rolls().attempt, 1u); // never lowered
}

void SessionTest::aStepThatChangesNothingLeavesNoEntry() {
    Session t;
    const StepResult result = t.session.run(Step::RacialAdjustment, {});
    QCOMPARE(std::get<RaceOutcome>(result.outcome).result, RaceOutcome::Result::NoneChosen);
    QVERIFY(result.changes.empty());
    QCOMPARE(t.session.history()->count(), 0);
    QVERIFY(!t.session.isModified());
}

void SessionTest::aLockedStepTellsThePlayerBeforeThePickerIsPutBack() {
    Session t;
    setAbilities(t.s.sheet, "10 10 10 10 10 10");
    t.s.sheet.write(Field::PCRace, "Human");
    t.session.run(Step::RacialAdjustment, {});
    t.s.sheet.write(Field::PCRace, "Dwarf");

    QStringList told;
    std::string pickerWhileTold;
    PlayerAnswers answers;
    answers.tell = [&](std::string_view message) {
        told << QString::fromUtf8(message);
        pickerWhileTold = t.s.sheet.text(Field::PCRace);
    };
    const StepResult result = t.session.run(Step::RacialAdjustment, {}, answers);

    QCOMPARE(std::get<RaceOutcome>(result.outcome).result, RaceOutcome::Result::AlreadyChosen);
    QCOMPARE(told, QStringList{"The character race has already been chosen"});
    QCOMPARE(pickerWhileTold, std::string("Dwarf"));
    QCOMPARE(t.s.sheet.text(Field::PCRace), std::string("Human"));
    // Putting the picker back is an entry: undone, the player's choice is back.
    t.session.history()->undo();
    QCOMPARE(t.s.sheet.text(Field::PCRace), std::string("Dwarf"));
}

void SessionTest::anArrangedRollTheyCancelIsLoggedAndChangesNothing() {
    Session t;
    PlayerAnswers cancel;
    cancel.arrange = [](const AbilityRoll&) { return std::optional<Arrangement>(); };
    const StepResult result = t.session.run(Step::GenerateStatistics, {RollingMethod::V}, cancel);
    QCOMPARE(std::get<NotArranged>(result.outcome).method, RollingMethod::V);
    QVERIFY(result.changes.empty());
    QCOMPARE(result.logged.size(), 1u);
    QVERIFY(!result.logged[0].accepted);
    QCOMPARE(t.session.rolls().attempt, 1u); // an attempt all the same

    // With no one to ask, the scores go in the order rolled.
    const StepResult taken = t.session.run(Step::GenerateStatistics, {RollingMethod::V});
    QVERIFY(std::holds_alternative<RollOutcome>(taken.outcome));
    QVERIFY(taken.logged[0].accepted);
}

void SessionTest::aTableCodeRollsTheSameFirstRollForTheSamePlayer() {
    const auto firstRoll = [] {
        Session t;
        t.s.sheet.write(Field::PCPlayer, "Ann");
        t.session.setTableCode(QStringLiteral("three owls at the ford"));
        t.session.run(Step::GenerateStatistics, {});
        return t.session.rolls();
    };
    const RollLog first = firstRoll();
    const RollLog again = firstRoll();
    QCOMPARE(first.entries[0].dice, again.entries[0].dice);
    QCOMPARE(first.entries[0].firstDraw, std::optional<std::uint64_t>(0));
    QCOMPARE(first.codeFingerprint,
             tableCodeFingerprint(QStringLiteral("three owls at the ford")).toStdString());
    QCOMPARE(first.nextDraw, again.nextDraw);
    QVERIFY(first.nextDraw > 0);
}

void SessionTest::editsMergeWithinARunOfTyping_data() {
    QTest::addColumn<QString>(
        "edits"); // kind and box of each edit: "T STG", "O STG", "| " ends the run
    QTest::addColumn<int>("entries");
    QTest::newRow("typing in one box") << "T STG,T STG,T STG" << 1;
    QTest::newRow("typing in two boxes") << "T STG,T DEX,T STG" << 3;
    QTest::newRow("typing over a selection begins a run") << "T STG,V STG,T STG" << 2;
    QTest::newRow("a paste is an entry of its own") << "T STG,O STG,T STG" << 3;
    QTest::newRow("the focus moving on ends a run") << "T STG,|,T STG" << 2;
    QTest::newRow("a step ends a run") << "T STG,S,T STG" << 2;
}

void SessionTest::editsMergeWithinARunOfTyping() {
    QFETCH(QString, edits);
    QFETCH(int, entries);
    Session t;
    std::string typed;
    for (const QString& edit : edits.split(',')) {
        const QStringList words = edit.split(' ');
        if (words[0] == "|") {
            t.session.endTypingRun();
            continue;
        }
        if (words[0] == "S") { // a step that changes nothing
            t.session.run(Step::RacialAdjustment, {});
            continue;
        }
        const EditKind kind = words[0] == "T"   ? EditKind::Typed
                              : words[0] == "V" ? EditKind::TypedOver
                                                : EditKind::Other;
        typed += "1";
        t.type(*fieldNamed(words[1].toStdString()), typed, kind);
    }
    QCOMPARE(t.session.history()->count(), entries);

    // Undone and typed again, nothing goes on the entry before it.
    const int before = t.session.history()->count();
    t.session.history()->undo();
    t.type(Field::STG, "9", EditKind::Typed);
    QCOMPARE(t.session.history()->count(), before);
    QCOMPARE(t.session.history()->undoText(), QStringLiteral("Edit of “Strength”"));
}

void SessionTest::anOpenedCharacterIsOneEntry() {
    Session t;
    t.session.run(Step::GenerateStatistics, {});
    const RollLog rolled = t.session.rolls();

    Sheet::Texts texts = t.s.sheet.texts();
    texts[indexOf(Field::PCName)] = "Ilsabet";
    RollLog opened;
    opened.attempt = 7;
    QSignalSpy tied(&t.session, &CharacterSession::filePathChanged);
    t.session.open(texts, opened, QStringLiteral("/tmp/Ilsabet.quillmere"));
    QCOMPARE(t.s.sheet.text(Field::PCName), std::string("Ilsabet"));
    QCOMPARE(t.session.rolls().attempt, 7u);
    QCOMPARE(t.session.filePath(), QStringLiteral("/tmp/Ilsabet.quillmere"));
    QVERIFY(!t.session.isModified());
    QCOMPARE(tied.size(), 1);

    // Undone, the character before it is back, with its own rolls and no file.
    t.session.history()->undo();
    QCOMPARE(t.s.sheet.text(Field::PCName), std::string());
    QCOMPARE(t.session.rolls(), rolled);
    QCOMPARE(t.session.filePath(), QString());
    QVERIFY(t.session.isModified());
    t.session.history()->redo();
    QCOMPARE(t.session.rolls().attempt, 7u);
    QVERIFY(!t.session.isModified());
}

QTEST_GUILESS_MAIN(SessionTest)
#include "test_session.moc"
