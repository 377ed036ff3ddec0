// SPDX-License-Identifier: GPL-3.0-or-later
// "Generate Statistics": what it resets, the order of its draws and writes,
// and the dice.
#include "dice/clock_random_source.h"
#include "steps/statistics_roll.h"
#include "steps_fixture.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace quillmere;

namespace {
constexpr float justBelowOne = 0.99999994f; // the largest float below 1
} // namespace

class StatisticsRollTest : public QObject {
    Q_OBJECT

private slots:
    void defaultSourceRollsEveryFaceAlike_data();
    void defaultSourceRollsEveryFaceAlike();
    void rollsSevenAbilitiesInOrder();
    void abilitiesStayWithinThreeDice_data();
    void abilitiesStayWithinThreeDice();
    void startsANewCharacter();
    void rowsFollowEvenWhenTheRollRepeats();
    void defaultSourceNeverRepeatsAcrossQuickClicks();
};

void StatisticsRollTest::defaultSourceRollsEveryFaceAlike_data() {
    QTest::addColumn<int>("sides");
    for (const int sides : {4, 6, 8, 10, 100})
        QTest::addRow("d%d", sides) << sides;
}

// Every face comes up, none outside the die, and none far more often than
// another: with 2,000 rolls a face, a face off by a fifth is off by about
// nine standard deviations.
void StatisticsRollTest::defaultSourceRollsEveryFaceAlike() {
    QFETCH(int, sides);
    constexpr int perFace = 2000;
    ClockRandomSource random;
    std::vector<int> counts(static_cast<std::size_t>(sides) + 1);
    for (int i = 0; i < perFace * sides; ++i) {
        const int face = random.roll(sides);
        QVERIFY2(face >= 1 && face <= sides, qPrintable(QString::number(face)));
        ++counts[static_cast<std::size_t>(face)];
    }
    for (int face = 1; face <= sides; ++face)
        QVERIFY2(std::abs(counts[static_cast<std::size_t>(face)] - perFace) < perFace / 5,
                 qPrintable(QStringLiteral("face %1 came up %2 times")
                                .arg(face)
                                .arg(counts[static_cast<std::size_t>(face)])));
}

void StatisticsRollTest::rollsSevenAbilitiesInOrder() {
    RecordedSheet s;
    std::vector<std::string> events;
    s.sheet.addListener([&](Field field) { events.emplace_back(fieldName(field)); });
    // Three dice per ability, in order: 1+1+1, 6+6+6, 2+3+4, 1+2+6, 5+5+5, 4+4+1, 6+1+1
    ScriptedRandom random({0.0f, 0.0f, 0.0f, 0.99f, 0.99f, 0.99f, 0.2f, 0.4f, 0.6f, 0.1f, 0.2f,
                           0.9f, 0.7f, 0.7f, 0.7f,  0.5f,  0.5f,  0.0f, 0.9f, 0.0f, 0.1f});
    random.events = &events;

    rollStatistics(s.sheet, random);

    QCOMPARE(abilitiesOf(s.sheet), QString("3 18 9 9 15 9"));
    QCOMPARE(s.sheet.text(Field::COM), std::string("8"));
    QCOMPARE(random.draws, 21); // the whole script, once
    // The race flag and Constitution bring the racial saving throw bonus with
    // them, the class picker the saving throws and THAC0; the method is kept.
    const std::vector<std::string> expected{
        "STPD", "RAFLG",  "SVRB", "CLFLG", "CLCAT", "HPFLG", "RLMETH", "PCRace", "PCClass",
        "SVPP", "SVRS",   "SVPE", "SVBW",  "SVSP",  "THAC0", "INML",   "INCL",   "INMS",
        "INII", "reseed", "draw", "draw",  "draw",  "STG",   "STHP",   "STDA",   "STWA",
        "STMP", "STOD",   "STBL", "draw",  "draw",  "draw",  "DEX",    "DXRA",   "DXMA",
        "DXDA", "draw",   "draw", "draw",  "CON",   "CNHP",  "CNSS",   "CNRS",   "CNPS",
        "SVRB", "draw",   "draw", "draw",  "INL",   "INNL",  "draw",   "draw",   "draw",
        "WIS",  "draw",   "draw", "draw",  "CHA",   "draw",  "draw",   "draw",   "COM"};
    QCOMPARE(events, expected);
}

void StatisticsRollTest::abilitiesStayWithinThreeDice_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("abilities");
    QTest::newRow("all draws 0 give 3, never 2") << 0.0f << "3 3 3 3 3 3";
    QTest::newRow("all draws just below 1 give 18, never 19 or 20")
        << justBelowOne << "18 18 18 18 18 18";
}

void StatisticsRollTest::abilitiesStayWithinThreeDice() {
    QFETCH(float, draw);
    QFETCH(QString, abilities);
    RecordedSheet s;
    ScriptedRandom random({draw});
    rollStatistics(s.sheet, random);
    QCOMPARE(abilitiesOf(s.sheet), abilities);
    // Every rolled value has a row in each table.
    QVERIFY(!s.sheet.text(Field::STHP).empty());
    QVERIFY(!s.sheet.text(Field::DXDA).empty());
    QVERIFY(!s.sheet.text(Field::CNPS).empty());
    QVERIFY(!s.sheet.text(Field::INNL).empty());
}

void StatisticsRollTest::startsANewCharacter() {
    RecordedSheet s;
    for (const auto& [field, text] :
         std::initializer_list<std::pair<Field, const char*>>{{Field::RAFLG, "1"},
                                                              {Field::PCRaceT, "Elf"},
                                                              {Field::CLFLG, "1"},
                                                              {Field::PCClassT, "Fighter"},
                                                              {Field::CLCAT, "2"},
                                                              {Field::PCRace, "Elf"},
                                                              {Field::PCClass, "Mage"},
                                                              {Field::INML, "6th"},
                                                              {Field::INCL, "50"},
                                                              {Field::INMS, "7"},
                                                              {Field::INII, "Zero-Level"},
                                                              {Field::STPD, "57"},
                                                              {Field::PCHP, "12"},
                                                              {Field::Text1, "300"}})
        s.sheet.write(field, text);
    ScriptedRandom random;

    rollStatistics(s.sheet, random);

    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, 21);
    for (const auto& [field, text] : std::initializer_list<std::pair<Field, const char*>>{
             {Field::RAFLG, "0"},
             {Field::CLFLG, "0"},
             {Field::CLCAT, "0"},
             {Field::STPD, "0"},
             {Field::PCRace, "Select Race"},
             {Field::PCClass, "Select Class"},
             {Field::INML, ""},
             {Field::INCL, ""},
             {Field::INMS, ""},
             {Field::INII, ""},
             // kept: the last accepted choices and the user's own notes
             {Field::PCRaceT, "Elf"},
             {Field::PCClassT, "Fighter"},
             {Field::PCHP, "12"},
             {Field::Text1, "300"}})
        QCOMPARE(s.sheet.text(field), std::string(text));
}

void StatisticsRollTest::rowsFollowEvenWhenTheRollRepeats() {
    // Strength 18 with a percentile row and a fighter's hit point bonus: the
    // next roll gives the same Strength and Constitution again.
    RecordedSheet s;
    s.sheet.write(Field::STG, "18");
    s.sheet.write(Field::CON, "18");
    s.sheet.write(Field::STPD, "100");
    s.sheet.write(Field::CNHP, "4");
    ScriptedRandom random({justBelowOne, justBelowOne, justBelowOne, 0.5f, 0.5f, 0.5f, justBelowOne,
                           justBelowOne, justBelowOne});

    rollStatistics(s.sheet, random);

    QCOMPARE(s.sheet.text(Field::STG), std::string("18"));
    QCOMPARE(s.sheet.text(Field::STWA), std::string("110"));
    QCOMPARE(s.sheet.text(Field::CNHP), std::string("2"));
}

void StatisticsRollTest::defaultSourceNeverRepeatsAcrossQuickClicks() {
    ClockRandomSource random;
    std::vector<std::vector<int>> rolls;
    for (int click = 0; click < 50; ++click) {
        random.reseed();
        std::vector<int> draws;
        draws.reserve(21);
        for (int i = 0; i < 21; ++i)
            draws.push_back(random.roll(6));
        QVERIFY2(std::find(rolls.begin(), rolls.end(), draws) == rolls.end(),
                 "two reseeds gave the same rolls");
        rolls.push_back(std::move(draws));
    }
}

QTEST_GUILESS_MAIN(StatisticsRollTest)
#include "test_statistics_roll.moc"
