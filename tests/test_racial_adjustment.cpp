// SPDX-License-Identifier: GPL-3.0-or-later
// "Racial Adjustment": minimums, ability changes, the lock and its message.
#include "steps/racial_adjustment.h"
#include "steps_fixture.h"

#include <QTest>

using namespace quillmere;

class RacialAdjustmentTest : public QObject {
    Q_OBJECT

private slots:
    void race_data();
    void race();
    void changesRerunTheAbilityTables();
    void lockedRaceOnlySaysSo();
    void raceFlag_data();
    void raceFlag();
};

void RacialAdjustmentTest::race_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("before"); // STG DEX CON INL WIS CHA, "_" for empty
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");

    QTest::newRow("dwarf: Constitution up, Charisma down")
        << "Dwarf"
        << "8 10 11 10 10 10" << true << "8 10 12 10 10 9";
    QTest::newRow("dwarf too weak") << "Dwarf"
                                    << "7 10 11 10 10 10" << false << "7 10 11 10 10 10";
    QTest::newRow("dwarf Constitution at the minimum")
        << "Dwarf"
        << "8 10 10 10 10 10" << false << "8 10 10 10 10 10";
    QTest::newRow("elf: Dexterity up, Constitution down")
        << "Elf"
        << "10 18 7 8 10 8" << true << "10 19 6 8 10 8";
    QTest::newRow("elf Charisma at the minimum") << "Elf"
                                                 << "10 18 7 8 10 7" << false << "10 18 7 8 10 7";
    QTest::newRow("gnome: Intelligence up, Wisdom down")
        << "Gnome"
        << "6 10 8 6 10 10" << true << "6 10 8 7 9 10";
    QTest::newRow("gnome with empty Wisdom") << "Gnome"
                                             << "6 10 8 6 _ 10" << true << "6 10 8 7 -1 10";
    QTest::newRow("half-elf changes nothing but is accepted")
        << "Half-elf"
        << "3 6 6 5 3 3" << true << "3 6 6 5 3 3";
    QTest::newRow("halfling may end below its Strength minimum")
        << "Halfling"
        << "7 7 10 7 10 10" << true << "6 8 10 7 10 10";
    QTest::newRow("human needs nothing") << "Human"
                                         << "3 3 3 3 3 3" << true << "3 3 3 3 3 3";
    QTest::newRow("human before any roll") << "Human"
                                           << "_ _ _ _ _ _" << true << "_ _ _ _ _ _";
    QTest::newRow("dwarf before any roll") << "Dwarf"
                                           << "_ _ _ _ _ _" << false << "_ _ _ _ _ _";
    QTest::newRow("fractional Constitution") << "Dwarf"
                                             << "8 10 11.5 10 10 10" << true << "8 10 12.5 10 10 9";
    QTest::newRow("change reads a leading number")
        << "Dwarf"
        << "8 10 11 10 10 9x" << true << "8 10 12 10 10 8";
    QTest::newRow("minimum needs the whole text to be a number")
        << "Dwarf"
        << "8 10 11x 10 10 10" << false << "8 10 11x 10 10 10";
    QTest::newRow("lower-case name is no race")
        << "dwarf"
        << "18 18 18 18 18 18" << false << "18 18 18 18 18 18";
    QTest::newRow("name with blanks around it is the race it names")
        << " Dwarf "
        << "8 10 11 10 10 10" << true << "8 10 12 10 10 9";
    QTest::newRow("the prompt is no race") << "Select Race"
                                           << "18 18 18 18 18 18" << false << "18 18 18 18 18 18";
}

void RacialAdjustmentTest::race() {
    QFETCH(QString, race);
    QFETCH(QString, before);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    RecordedSheet s;
    setAbilities(s.sheet, before);
    s.sheet.write(Field::PCRace, race.toStdString());

    adjustForRace(s.sheet);

    QCOMPARE(abilitiesOf(s.sheet), after);
    QCOMPARE(s.sheet.text(Field::RAFLG), std::string(accepted ? "1" : "0"));
    QCOMPARE(s.sheet.text(Field::PCRaceT), accepted ? race.trimmed().toStdString() : std::string());
}

void RacialAdjustmentTest::changesRerunTheAbilityTables() {
    RecordedSheet s;
    setAbilities(s.sheet, "8 18 11 10 10 10");
    s.sheet.write(Field::PCRace, "Dwarf");
    adjustForRace(s.sheet);
    QCOMPARE(s.sheet.text(Field::CNSS), std::string("80")); // the row for 12

    setAbilities(s.sheet, "8 18 11 10 10 10");
    s.sheet.write(Field::RAFLG, "0");
    s.sheet.write(Field::PCRace, "Elf");
    adjustForRace(s.sheet);
    QCOMPARE(s.sheet.text(Field::DXRA), std::string("3"));  // the row for 19
    QCOMPARE(s.sheet.text(Field::CNSS), std::string("70")); // the row for 10
}

void RacialAdjustmentTest::lockedRaceOnlySaysSo() {
    RecordedSheet s;
    setAbilities(s.sheet, "10 10 10 10 10 10");
    s.sheet.write(Field::PCRace, "Human");
    adjustForRace(s.sheet);

    s.sheet.write(Field::PCRace, "Dwarf");
    const RaceOutcome outcome = adjustForRace(s.sheet);
    QCOMPARE(outcome.result, RaceOutcome::Result::AlreadyChosen);
    QCOMPARE(outcome.race, std::string("Human"));
    QCOMPARE(s.sheet.text(Field::PCRace), std::string("Dwarf")); // put back only once told
    putBackLockedRace(s.sheet);
    QCOMPARE(s.sheet.text(Field::PCRace), std::string("Human"));
    QCOMPARE(abilitiesOf(s.sheet), QString("10 10 10 10 10 10"));
}

void RacialAdjustmentTest::raceFlag_data() {
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("locked");
    QTest::newRow("0 is open") << QByteArray("0") << false;
    QTest::newRow("0.0 is open") << QByteArray("0.0") << false;
    QTest::newRow("1 is locked") << QByteArray("1") << true;
    QTest::newRow("any other number is locked") << QByteArray("-2") << true;
    QTest::newRow("empty is open") << QByteArray("") << false;
    QTest::newRow("letters are open") << QByteArray("yes") << false;
}

void RacialAdjustmentTest::raceFlag() {
    QFETCH(QByteArray, flag);
    QFETCH(bool, locked);
    RecordedSheet s;
    s.sheet.write(Field::RAFLG, flag.toStdString());
    s.sheet.write(Field::PCRace, "Human");
    const bool alreadyChosen = adjustForRace(s.sheet).result == RaceOutcome::Result::AlreadyChosen;
    QCOMPARE(alreadyChosen, locked);
    QCOMPARE(s.sheet.text(Field::PCRaceT), std::string(locked ? "" : "Human"));
}

QTEST_GUILESS_MAIN(RacialAdjustmentTest)
#include "test_racial_adjustment.moc"
