// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a character's logged rolls against the table code: the untampered
// character holds; each kind of tampering is found and said in words.
#include "dice/check_rolls.h"
#include "table_code_fixture.h"

#include <QTest>
#include <functional>

using namespace quillmere;

class CheckRollsTest : public QObject {
    Q_OBJECT

private slots:
    void anUntamperedCharacterHolds();
    void tampering_data();
    void tampering();
    void aRaceChangesTheAbilitiesItShould();
    void undoneRollsAreNotInEffect();
};

void CheckRollsTest::anUntamperedCharacterHolds() {
    Table table;
    table.playAFighter();
    QCOMPARE(table.log.entries.size(), 3u); // abilities, hit points, gold
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QVERIFY2(check.holds(), qPrintable(check.differences.join('\n')));
    QVERIFY(check.verdict().startsWith(QLatin1String("Every roll holds")));
}

using Tamper = std::function<void(Table&, QString&)>; // may change the code checked with
Q_DECLARE_METATYPE(Tamper)

void CheckRollsTest::tampering_data() {
    QTest::addColumn<Tamper>("tamper");
    QTest::addColumn<QString>("difference"); // a part of one difference said

    QTest::newRow("a die changed") << Tamper([](Table& t, QString&) {
        LoggedDie& die = t.log.entries[0].dice[4];
        die.face = die.face % 6 + 1;
    }) << "attempt 1, abilities: die 5 (d6) shows";
    QTest::newRow("an ability typed over")
        << Tamper([](Table& t, QString&) { t.s.sheet.write(Field::STG, "18"); })
        << "Strength is 18; the roll gave";
    QTest::newRow("an entry taken out") << Tamper([](Table& t, QString&) {
        t.log.entries.erase(t.log.entries.begin() + 1); // the hit points
    }) << "attempt 1, gold: draws";
    QTest::newRow("a roll taken out and the attempt lowered") << Tamper([](Table& t, QString&) {
        t.rollAbilities(); // a second, better-looking roll
        t.log.entries.erase(t.log.entries.begin(), t.log.entries.begin() + 3);
        t.log.attempt = 1;
    }) << "attempt 1 is not in the log";
    QTest::newRow("the attempt lowered") << Tamper([](Table& t, QString&) {
        t.rollAbilities();
        t.log.attempt = 1;
    }) << "the file counts one attempt, fewer than the 2 logged";
    QTest::newRow("rolled again") << Tamper([](Table& t, QString&) { t.rollAbilities(); })
                                  << "attempt 2: one earlier roll was discarded";
    QTest::newRow("another code") << Tamper([](Table&, QString& checkedWith) {
        checkedWith = QStringLiteral("Dragon's Lair");
    }) << "the rolls were made with another code";
    QTest::newRow("hit points typed by hand")
        << Tamper([](Table& t, QString&) { t.s.sheet.write(Field::PCHP, "25"); })
        << "hit points typed by hand: 25; the roll gave";
    QTest::newRow("hit points logged higher than their dice") << Tamper([](Table& t, QString&) {
        t.log.entries[1].result = "25";
        t.s.sheet.write(Field::PCHP, "25");
    }) << "attempt 1, hit points: the hit points logged (25) are not what its dice give";
    QTest::newRow("no log at all")
        << Tamper([](Table& t, QString&) { t.log.entries.clear(); }) << "no rolls are logged";
    QTest::newRow("rolled by the clock") << Tamper([](Table& t, QString&) {
        for (RollEntry& entry : t.log.entries)
            entry.firstDraw.reset();
    }) << "was rolled by the clock, not by the code";
    QTest::newRow("no code") << Tamper([](Table& t, QString&) { t.log.codeFingerprint.clear(); })
                             << "not made with a table code";
    QTest::newRow("another player")
        << Tamper([](Table& t, QString&) { t.s.sheet.write(Field::PCPlayer, "Bob"); }) << "shows";
}

void CheckRollsTest::tampering() {
    QFETCH(Tamper, tamper);
    QFETCH(QString, difference);
    Table table;
    table.playAFighter();
    QString checkedWith = tableCode;
    tamper(table, checkedWith);
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, checkedWith);
    QVERIFY(!check.holds());
    QVERIFY2(std::ranges::any_of(check.differences,
                                 [&](const QString& said) { return said.contains(difference); }),
             qPrintable(check.differences.join('\n')));
}

// A dwarf's Constitution is one up and Charisma one down from the roll; both
// hold, and a Charisma typed back to the roll does not.
void CheckRollsTest::aRaceChangesTheAbilitiesItShould() {
    Table table;
    table.clock.scriptFaces({1});              // unused: the code rolls
    for (int tries = 0; tries < 20; ++tries) { // a roll strong enough for a dwarf
        table.rollAbilities();
        table.s.sheet.write(Field::PCRace, "Dwarf");
        if (adjustForRace(table.s.sheet).result == RaceOutcome::Result::Accepted)
            break;
    }
    QCOMPARE(table.s.sheet.text(Field::PCRaceT), std::string("Dwarf"));
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QVERIFY(std::ranges::none_of(check.differences, [](const QString& said) {
        return said.contains(QLatin1String("typed by hand"));
    }));
    const std::vector<int> rolled = [&] {
        std::vector<int> values;
        for (const QString& word :
             QString::fromStdString(table.log.entries.back().result).split(' '))
            values.push_back(word.toInt());
        return values;
    }();
    table.s.sheet.write(Field::CHA, std::to_string(rolled[5]));
    const RollCheck typed = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QVERIFY2(std::ranges::any_of(typed.differences,
                                 [](const QString& said) {
                                     return said.startsWith(QLatin1String("Charisma is")) &&
                                            said.contains(QStringLiteral("the dwarf's \u22121"));
                                 }),
             qPrintable(typed.differences.join('\n')));
}

// A roll taken back by undo is not the one the sheet should show; redone, it is.
void CheckRollsTest::undoneRollsAreNotInEffect() {
    Table table;
    table.rollAbilities();
    const Sheet::Texts first = table.s.sheet.texts();
    table.rollAbilities();
    RollEntry undone;
    undone.purpose = RollPurpose::Undone;
    undone.step = 1;
    table.log.entries.push_back(undone);
    const auto stillSays = [&](const Sheet::Texts& texts, const QString& what) {
        const RollCheck check = checkRolls(texts, table.log, tableCode);
        return std::ranges::any_of(check.differences,
                                   [&](const QString& said) { return said.contains(what); });
    };
    QVERIFY(!stillSays(first, QStringLiteral("typed by hand")));
    QVERIFY(stillSays(first, QStringLiteral("attempt 2: one earlier roll was discarded")));
    RollEntry redone = undone;
    redone.purpose = RollPurpose::Redone;
    table.log.entries.push_back(redone);
    QVERIFY(stillSays(first, QStringLiteral("typed by hand")));
}

QTEST_GUILESS_MAIN(CheckRollsTest)
#include "test_check_rolls.moc"
