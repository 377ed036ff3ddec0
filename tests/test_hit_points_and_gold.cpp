// SPDX-License-Identifier: GPL-3.0-or-later
// "Roll Hit Points and Gold": the dice of each class group, several classes,
// the adjustment, the largest-hit-dice rule, the refusals and the lock.
#include "steps/hit_points_and_gold.h"
#include "steps/statistics_roll.h"
#include "steps_fixture.h"

#include <QTest>

using namespace quillmere;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Abilities that meet every class's minimums, whatever the Constitution.
constexpr char everyClassMet[] = "13 16 14 13 14 17";

// The Constitution whose hit point adjustment is the one given, for the class
// the roll is for (a warrior's above +2); empty for none.
std::string constitutionFor(const QString& adjustment) {
    const std::pair<const char*, const char*> constitutions[] = {
        {"-3", "1"}, {"-1", "4"}, {"0", "13"}, {"1", "15"},
        {"2", "16"}, {"3", "17"}, {"4", "18"}, {"", ""},
    };
    for (const auto& [given, constitution] : constitutions)
        if (adjustment == given)
            return constitution;
    return "?";
}

// A sheet of a rolled character of the class, accepted where the class step
// locks it, with the Constitution that gives the hit point adjustment.
void prepare(Sheet& sheet, const QString& chosen, const QString& adjustment) {
    setAbilities(sheet, everyClassMet);
    sheet.write(Field::PCClass, chosen.toStdString());
    if (chosen == "Fighter" || chosen == "Paladin" || chosen == "Ranger") {
        sheet.write(Field::CLFLG, "1");
        sheet.write(Field::PCClassT, chosen.toStdString());
    }
    sheet.write(Field::CON, constitutionFor(adjustment));
}

} // namespace

class HitPointsAndGoldTest : public QObject {
    Q_OBJECT

private slots:
    void rolled_data();
    void rolled();
    void refused_data();
    void refused();
    void refusedForRaceOrMinimums_data();
    void refusedForRaceOrMinimums();
    void paddedClassName();
    void doneOnceUntilANewRoll();
};

void HitPointsAndGoldTest::rolled_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("adjustment");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<std::vector<int>>("faces"); // the hit dice, then the gold dice
    QTest::addColumn<QString>("hitPoints");
    QTest::addColumn<QString>("hitPointRoll");
    QTest::addColumn<QString>("gold");
    QTest::addColumn<QString>("goldRoll");

    QTest::newRow("warrior: d10, 5d4") << "Fighter"
                                       << "3" << false << std::vector<int>{7, 3, 1, 4, 2, 4} << "10"
                                       << "d10 rolled 7, adjustment +3"
                                       << "140"
                                       << "5d4 rolled 3, 1, 4, 2, 4";
    QTest::newRow("priest: d8, 3d6") << "Cleric"
                                     << "0" << false << std::vector<int>{5, 6, 6, 6} << "5"
                                     << "d8 rolled 5, adjustment +0"
                                     << "180"
                                     << "3d6 rolled 6, 6, 6";
    QTest::newRow("rogue: d6, 2d6") << "Thief"
                                    << "2" << false << std::vector<int>{4, 2, 3} << "6"
                                    << "d6 rolled 4, adjustment +2"
                                    << "50"
                                    << "2d6 rolled 2, 3";
    QTest::newRow("wizard: d4, 1d4 + 1") << "Mage"
                                         << "-1" << false << std::vector<int>{3, 2} << "2"
                                         << "d4 rolled 3, adjustment \u22121"
                                         << "30"
                                         << "1d4 + 1 rolled 2";
    QTest::newRow("at least 1") << "Illusionist"
                                << "-3" << false << std::vector<int>{1, 4} << "1"
                                << "d4 rolled 1, adjustment \u22123, at least 1"
                                << "50"
                                << "1d4 + 1 rolled 4";
    QTest::newRow("two classes: averaged, rounded down, the richest group's gold")
        << "Fighter/Mage"
        << "2" << false << std::vector<int>{9, 4, 1, 1, 1, 1, 1} << "8"
        << "d10 rolled 9, d4 rolled 4, averaged 6, adjustment +2"
        << "50"
        << "5d4 rolled 1, 1, 1, 1, 1";
    QTest::newRow("three classes")
        << "Fighter/Mage/Thief"
        << "0" << false << std::vector<int>{10, 4, 6, 4, 4, 4, 4, 4} << "6"
        << "d10 rolled 10, d4 rolled 4, d6 rolled 6, averaged 6, "
           "adjustment +0"
        << "200"
        << "5d4 rolled 4, 4, 4, 4, 4";
    QTest::newRow("a rogue is richer than a wizard")
        << "Mage/Thief"
        << "0" << false << std::vector<int>{2, 5, 6, 6} << "3"
        << "d4 rolled 2, d6 rolled 5, averaged 3, adjustment +0"
        << "120"
        << "2d6 rolled 6, 6";
    QTest::newRow("a priest is richer than a wizard")
        << "Cleric/Illusionist"
        << "0" << false << std::vector<int>{8, 4, 1, 2, 3} << "6"
        << "d8 rolled 8, d4 rolled 4, averaged 6, adjustment +0"
        << "60"
        << "3d6 rolled 1, 2, 3";
    QTest::newRow("largest: no hit die rolled")
        << "Fighter/Thief"
        << "1" << true << std::vector<int>{2, 2, 2, 2, 2} << "9"
        << "d10 at its largest 10, d6 at its largest 6, averaged 8, adjustment +1"
        << "100"
        << "5d4 rolled 2, 2, 2, 2, 2";
    QTest::newRow("an accepted paladin")
        << "Paladin"
        << "4" << false << std::vector<int>{1, 1, 1, 1, 1, 1} << "5"
        << "d10 rolled 1, adjustment +4"
        << "50"
        << "5d4 rolled 1, 1, 1, 1, 1";
}

void HitPointsAndGoldTest::rolled() {
    QFETCH(QString, chosen);
    QFETCH(QString, adjustment);
    QFETCH(bool, largest);
    QFETCH(std::vector<int>, faces);
    RecordedSheet s;
    prepare(s.sheet, chosen, adjustment);
    ScriptedRandom random;
    random.scriptFaces(faces);

    const HitPointsAndGoldOutcome outcome = rollHitPointsAndGold(s.sheet, random, largest);

    QCOMPARE(outcome.result, HitPointsAndGoldOutcome::Result::Rolled);
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, static_cast<int>(faces.size())); // every scripted die, once
    QTEST(QString::fromStdString(s.sheet.text(Field::PCHP)), "hitPoints");
    QTEST(QString::fromStdString(s.sheet.text(Field::HPROLL)), "hitPointRoll");
    QTEST(QString::fromStdString(s.sheet.text(Field::Text1)), "gold");
    QTEST(QString::fromStdString(s.sheet.text(Field::GPROLL)), "goldRoll");
    QCOMPARE(s.sheet.text(Field::HPFLG), std::string("1"));
    QCOMPARE(outcome.hitPoints, s.sheet.text(Field::PCHP));
    QCOMPARE(outcome.goldPieces, s.sheet.text(Field::Text1));
}

void HitPointsAndGoldTest::refused_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("adjustment");
    QTest::addColumn<QString>("lock"); // CLFLG and PCClassT
    QTest::addColumn<QString>("rolledFlag");
    QTest::addColumn<HitPointsAndGoldOutcome::Result>("result");

    using enum HitPointsAndGoldOutcome::Result;
    QTest::newRow("no class chosen") << "Select Class"
                                     << "0" << QString("0 ") << "0" << NoneChosen;
    QTest::newRow("nothing in the picker") << ""
                                           << "0" << QString("0 ") << "0" << NoneChosen;
    QTest::newRow("not on the list") << "Wizard"
                                     << "0" << QString("0 ") << "0" << Unknown;
    QTest::newRow("abilities not rolled") << "Mage"
                                          << "" << QString("0 ") << "0" << NotRolled;
    QTest::newRow("fighter not accepted") << "Fighter"
                                          << "0" << QString("0 ") << "0" << NotAccepted;
    QTest::newRow("ranger, but a fighter was accepted")
        << "Ranger"
        << "0" << QString("1 Fighter") << "0" << NotAccepted;
    QTest::newRow("paladin with the flag typed over")
        << "Paladin"
        << "0" << QString("0 Paladin") << "0" << NotAccepted;
    QTest::newRow("already rolled") << "Mage"
                                    << "0" << QString("0 ") << "1" << AlreadyRolled;
}

void HitPointsAndGoldTest::refused() {
    QFETCH(QString, chosen);
    QFETCH(QString, adjustment);
    QFETCH(QString, lock);
    QFETCH(QString, rolledFlag);
    RecordedSheet s;
    setAbilities(s.sheet, everyClassMet);
    s.sheet.write(Field::PCClass, chosen.toStdString());
    s.sheet.write(Field::CON, constitutionFor(adjustment));
    s.sheet.write(Field::CLFLG, lock.section(' ', 0, 0).toStdString());
    s.sheet.write(Field::PCClassT, lock.section(' ', 1).toStdString());
    s.sheet.write(Field::HPFLG, rolledFlag.toStdString());
    const Sheet::Texts before = s.sheet.texts();
    s.changes.clear();
    ScriptedRandom random;

    const HitPointsAndGoldOutcome outcome = rollHitPointsAndGold(s.sheet, random, false);

    QTEST(outcome.result, "result");
    QCOMPARE(outcome.chosen, chosen.toStdString());
    QVERIFY(s.changes.empty());
    QVERIFY(s.sheet.texts() == before);
    QCOMPARE(random.draws, 0);
    QCOMPARE(random.reseeds, 0);
}

void HitPointsAndGoldTest::refusedForRaceOrMinimums_data() {
    QTest::addColumn<QString>("race"); // the accepted race, or none
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<HitPointsAndGoldOutcome::Result>("result");
    QTest::addColumn<QString>("why"); // the reason, or the abilities missed

    using enum HitPointsAndGoldOutcome::Result;
    QTest::newRow("dwarf ranger") << "Dwarf"
                                  << "Ranger" << everyClassMet << NotAllowed
                                  << "Dwarves cannot be Rangers.";
    QTest::newRow("dwarf paladin")
        << "Dwarf"
        << "Paladin" << everyClassMet << NotAllowed << "Dwarves cannot be Paladins.";
    QTest::newRow("dwarf mage") << "Dwarf"
                                << "Mage" << everyClassMet << NotAllowed
                                << "Dwarves cannot be Mages.";
    QTest::newRow("human fighter/mage")
        << "Human"
        << "Fighter/Mage" << everyClassMet << NotAllowed << "Humans cannot take several classes.";
    QTest::newRow("bard, Charisma 8 and Dexterity 9")
        << ""
        << "Bard"
        << "13 9 13 13 13 8" << BelowMinimums << "DEX CHA";
    QTest::newRow("mage, Intelligence 8") << ""
                                          << "Mage"
                                          << "13 13 13 8 13 13" << BelowMinimums << "INL";
    QTest::newRow("fighter/mage short of the mage's")
        << "Elf"
        << "Fighter/Mage"
        << "13 13 13 8 13 13" << BelowMinimums << "INL";
    QTest::newRow("cleric/ranger: the ranger's Wisdom, not the cleric's")
        << "Half-elf"
        << "Cleric/Ranger"
        << "13 13 14 13 13 13" << BelowMinimums << "WIS";
    QTest::newRow("illusionist/thief: the illusionist's Dexterity")
        << "Gnome"
        << "Illusionist/Thief"
        << "13 15 13 13 13 13" << BelowMinimums << "DEX";
}

// Refused although the class step never locks the class: the race may not
// take it, or the abilities miss its minimums. Nothing is rolled or written.
void HitPointsAndGoldTest::refusedForRaceOrMinimums() {
    QFETCH(QString, race);
    QFETCH(QString, chosen);
    QFETCH(QString, abilities);
    QFETCH(QString, why);
    RecordedSheet s;
    setAbilities(s.sheet, abilities);
    if (!race.isEmpty()) {
        s.sheet.write(Field::RAFLG, "1");
        s.sheet.write(Field::PCRaceT, race.toStdString());
    }
    s.sheet.write(Field::PCClass, chosen.toStdString());
    const Sheet::Texts before = s.sheet.texts();
    ScriptedRandom random;

    const HitPointsAndGoldOutcome outcome = rollHitPointsAndGold(s.sheet, random, false);

    QTEST(outcome.result, "result");
    if (outcome.result == HitPointsAndGoldOutcome::Result::NotAllowed) {
        QCOMPARE(QString::fromStdString(outcome.reason), why);
    } else {
        QStringList missed;
        for (const Shortfall& shortfall : outcome.unmet)
            missed << QString::fromUtf8(info(shortfall.minimum.ability).name);
        missed.sort();
        QStringList expected = why.split(' ');
        expected.sort();
        QCOMPARE(missed, expected);
    }
    QVERIFY(s.sheet.texts() == before);
    QCOMPARE(random.draws, 0);
}

// A class typed with blanks around it is the class it names, minimums and all.
void HitPointsAndGoldTest::paddedClassName() {
    RecordedSheet s;
    setAbilities(s.sheet, "13 13 13 13 13 13");
    s.sheet.write(Field::PCClass, "Paladin ");
    ScriptedRandom random;
    QCOMPARE(rollHitPointsAndGold(s.sheet, random, false).result,
             HitPointsAndGoldOutcome::Result::NotAccepted);
    s.sheet.write(Field::PCClass, " Bard");
    const HitPointsAndGoldOutcome bard = rollHitPointsAndGold(s.sheet, random, false);
    QCOMPARE(bard.result, HitPointsAndGoldOutcome::Result::BelowMinimums);
    QCOMPARE(bard.chosen, std::string("Bard"));
}

// The step is done once for a character; a new roll of the abilities is a new
// character, and leaves the hit points and gold as they are.
void HitPointsAndGoldTest::doneOnceUntilANewRoll() {
    RecordedSheet s;
    prepare(s.sheet, "Mage", "0");
    ScriptedRandom random;
    random.scriptFaces({3, 2});
    rollHitPointsAndGold(s.sheet, random, false);
    QCOMPARE(s.sheet.text(Field::PCHP), std::string("3"));

    QCOMPARE(rollHitPointsAndGold(s.sheet, random, false).result,
             HitPointsAndGoldOutcome::Result::AlreadyRolled);
    QCOMPARE(s.sheet.text(Field::PCHP), std::string("3"));

    random.scriptFaces({4});
    rollStatistics(s.sheet, random);
    QCOMPARE(s.sheet.text(Field::HPFLG), std::string("0"));
    QCOMPARE(s.sheet.text(Field::PCHP), std::string("3"));
    QCOMPARE(s.sheet.text(Field::Text1), std::string("30"));
    QCOMPARE(s.sheet.text(Field::HPROLL), std::string("d4 rolled 3, adjustment +0"));

    s.sheet.write(Field::PCClass, "Mage");
    random.scriptFaces({1, 1});
    QCOMPARE(rollHitPointsAndGold(s.sheet, random, false).result,
             HitPointsAndGoldOutcome::Result::Rolled);
}

QTEST_GUILESS_MAIN(HitPointsAndGoldTest)
#include "test_hit_points_and_gold.moc"
