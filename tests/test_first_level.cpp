// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a first-level character plays with: armour class, movement,
// proficiency slots, the thieving skills and their points, and the warrior's
// hit point adjustment in either step order.
#include "rules/first_level_rules.h"
#include "rules/hit_point_adjustment.h"
#include "sheet/numbers.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/thieving_points.h"
#include "steps_fixture.h"

#include <QTest>

using namespace quillmere;

Q_DECLARE_METATYPE(quillmere::SkillValues)
Q_DECLARE_METATYPE(quillmere::ThievingPointsOutcome::Result)

namespace {

constexpr Field skillTotals[] = {Field::TSPP, Field::TSOL, Field::TSFT, Field::TSMS,
                                 Field::TSHS, Field::TSDN, Field::TSCW, Field::TSRL};

// A character whose race step accepted the race, of the class, at the Dexterity.
void prepare(Sheet& sheet, const char* race, const char* characterClass, const char* dexterity) {
    setAbilities(sheet, "13 13 13 13 13 13");
    sheet.write(Field::DEX, dexterity);
    sheet.write(Field::RAFLG, "1");
    sheet.write(Field::PCRaceT, race);
    sheet.write(Field::PCClass, characterClass);
}

} // namespace

class FirstLevelTest : public QObject {
    Q_OBJECT

private slots:
    void armourClassAndMovement_data();
    void armourClassAndMovement();
    void proficiencySlots_data();
    void proficiencySlots();
    void thievingSkills_data();
    void thievingSkills();
    void skillsFollowDexterityAndRace();
    void pointLimits_data();
    void pointLimits();
    void warriorHitPointAdjustment_data();
    void warriorHitPointAdjustment();
    void adjustmentOfTheClassRolledFor_data();
    void adjustmentOfTheClassRolledFor();
};

void FirstLevelTest::armourClassAndMovement_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("dexterity");
    QTest::addColumn<QString>("armourClass");
    QTest::addColumn<QString>("movement");
    QTest::newRow("Dwarf, Dex 16") << "Dwarf"
                                   << "16"
                                   << "8"
                                   << "6";
    QTest::newRow("Elf, Dex 18") << "Elf"
                                 << "18"
                                 << "6"
                                 << "12";
    QTest::newRow("Gnome, Dex 3") << "Gnome"
                                  << "3"
                                  << "14"
                                  << "6";
    QTest::newRow("Half-elf, Dex 10") << "Half-elf"
                                      << "10"
                                      << "10"
                                      << "12";
    QTest::newRow("Halfling, Dex 15") << "Halfling"
                                      << "15"
                                      << "9"
                                      << "6";
    QTest::newRow("Human, Dex 17") << "Human"
                                   << "17"
                                   << "7"
                                   << "12";
    QTest::newRow("no race accepted, Dex 6") << ""
                                             << "6"
                                             << "11"
                                             << "";
    QTest::newRow("not rolled yet") << ""
                                    << ""
                                    << ""
                                    << "";
}

void FirstLevelTest::armourClassAndMovement() {
    QFETCH(QString, race);
    QFETCH(QString, dexterity);
    QFETCH(QString, armourClass);
    QFETCH(QString, movement);
    RecordedSheet s;
    s.sheet.write(Field::DEX, dexterity.toStdString());
    s.sheet.write(Field::RAFLG, race.isEmpty() ? "0" : "1");
    s.sheet.write(Field::PCRaceT, race.toStdString());
    QCOMPARE(QString::fromStdString(s.sheet.text(Field::ARMC)), armourClass);
    QCOMPARE(QString::fromStdString(s.sheet.text(Field::MOVE)), movement);
}

void FirstLevelTest::proficiencySlots_data() {
    QTest::addColumn<QString>("characterClass");
    QTest::addColumn<QString>("intelligence");
    QTest::addColumn<QString>("weaponAndNonweapon"); // weapon, nonweapon
    QTest::newRow("warrior") << "Paladin"
                             << "11"
                             << "4 5";
    QTest::newRow("priest") << "Druid"
                            << "11"
                            << "2 6";
    QTest::newRow("rogue") << "Thief"
                           << "11"
                           << "2 5";
    QTest::newRow("wizard") << "Illusionist"
                            << "11"
                            << "1 6";
    QTest::newRow("several: the larger of each") << "Fighter/Mage"
                                                 << "11"
                                                 << "4 6";
    QTest::newRow("Intelligence 18: seven languages") << "Fighter"
                                                      << "18"
                                                      << "4 10";
    QTest::newRow("no class") << "Select Class"
                              << "18"
                              << " ";
}

void FirstLevelTest::proficiencySlots() {
    QFETCH(QString, characterClass);
    QFETCH(QString, intelligence);
    QFETCH(QString, weaponAndNonweapon);
    RecordedSheet s;
    s.sheet.write(Field::PCClass, characterClass.toStdString());
    s.sheet.write(Field::INL, intelligence.toStdString());
    QCOMPARE(textsOf(s.sheet, std::array{Field::PRWS, Field::PRNS}), weaponAndNonweapon.toUtf8());
}

void FirstLevelTest::thievingSkills_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("characterClass");
    QTest::addColumn<QString>("dexterity");
    QTest::addColumn<SkillValues>("points");
    QTest::addColumn<QByteArray>("skills");
    QTest::newRow("Halfling Thief, Dex 17")
        << "Halfling"
        << "Thief"
        << "17" << SkillValues{} << QByteArray("25 25 10 25 25 20 45 0");
    QTest::newRow("Halfling Thief, Dex 17, 60 points")
        << "Halfling"
        << "Thief"
        << "17" << SkillValues{20, 20, 10, 0, 5, 0, 0, 5} << QByteArray("45 45 20 25 30 20 45 0");
    QTest::newRow("Dwarf Fighter/Thief, Dex 9")
        << "Dwarf"
        << "Fighter/Thief"
        << "9" << SkillValues{} << QByteArray("0 10 10 0 0 15 50 0");
    QTest::newRow("Dwarf Fighter/Thief, Dex 9, 60 points")
        << "Dwarf"
        << "Fighter/Thief"
        << "9" << SkillValues{0, 30, 30, 0, 0, 0, 0, 0} << QByteArray("0 40 40 0 0 15 50 0");
    QTest::newRow("Half-elf Bard, Dex 18: four skills")
        << "Half-elf"
        << "Bard"
        << "18" << SkillValues{10, 0, 0, 0, 0, 10, 0, 0} << QByteArray("40     30 50 5");
    QTest::newRow("Human Fighter: none") << "Human"
                                         << "Fighter"
                                         << "12" << SkillValues{} << QByteArray("       ");
}

void FirstLevelTest::thievingSkills() {
    QFETCH(QString, race);
    QFETCH(QString, characterClass);
    QFETCH(QString, dexterity);
    QFETCH(SkillValues, points);
    QFETCH(QByteArray, skills);
    RecordedSheet s;
    prepare(s.sheet, qPrintable(race), qPrintable(characterClass), qPrintable(dexterity));
    if (points != SkillValues{})
        QCOMPARE(spendThievingPoints(s.sheet, points).result, ThievingPointsOutcome::Result::Spent);
    QCOMPARE(textsOf(s.sheet, skillTotals), skills);
}

// The skills move with the Dexterity and the race as every derived value does.
void FirstLevelTest::skillsFollowDexterityAndRace() {
    RecordedSheet s;
    prepare(s.sheet, "Halfling", "Thief", "17");
    QCOMPARE(spendThievingPoints(s.sheet, {0, 0, 0, 0, 0, 0, 0, 10}).result,
             ThievingPointsOutcome::Result::Spent);
    s.sheet.write(Field::DEX, "9");
    QCOMPARE(textsOf(s.sheet, skillTotals), QByteArray("5 5 0 0 10 20 45 5"));
    s.sheet.write(Field::RAFLG, "0");
    QCOMPARE(textsOf(s.sheet, skillTotals), QByteArray("0 0 0 0 0 15 60 10"));
    s.sheet.write(Field::DEX, "");
    QCOMPARE(textsOf(s.sheet, skillTotals), QByteArray("       "));
}

void FirstLevelTest::pointLimits_data() {
    QTest::addColumn<QString>("characterClass");
    QTest::addColumn<SkillValues>("points");
    QTest::addColumn<ThievingPointsOutcome::Result>("result");
    QTest::addColumn<int>("skill");
    using enum ThievingPointsOutcome::Result;
    QTest::newRow("thief: 60, 30 to two skills")
        << "Thief" << SkillValues{30, 30, 0, 0, 0, 0, 0, 0} << Spent << 0;
    QTest::newRow("thief: fewer than 60")
        << "Thief" << SkillValues{5, 0, 0, 0, 0, 0, 0, 0} << Spent << 0;
    QTest::newRow("thief: 61") << "Thief" << SkillValues{30, 30, 1, 0, 0, 0, 0, 0} << OverAll << 0;
    QTest::newRow("thief: 31 to one skill")
        << "Thief" << SkillValues{0, 0, 0, 31, 0, 0, 0, 0} << OverOneSkill << 3;
    QTest::newRow("thief: below 0")
        << "Thief" << SkillValues{0, 0, -5, 0, 0, 0, 0, 0} << Negative << 2;
    QTest::newRow("bard: 20") << "Bard" << SkillValues{10, 0, 0, 0, 0, 5, 5, 0} << Spent << 0;
    QTest::newRow("bard: 21") << "Bard" << SkillValues{10, 0, 0, 0, 0, 5, 5, 1} << OverAll << 0;
    QTest::newRow("bard: a thief's skill")
        << "Bard" << SkillValues{0, 5, 0, 0, 0, 0, 0, 0} << NotItsSkill << 1;
    QTest::newRow("fighter: no skills")
        << "Fighter" << SkillValues{5, 0, 0, 0, 0, 0, 0, 0} << NoSkills << 0;
}

// A refusal changes nothing; the 95 cap is checked too, though no first-level
// skill reaches it (Climb Walls is 60 at most before its 30 points).
void FirstLevelTest::pointLimits() {
    QFETCH(QString, characterClass);
    QFETCH(SkillValues, points);
    QFETCH(ThievingPointsOutcome::Result, result);
    QFETCH(int, skill);
    RecordedSheet s;
    prepare(s.sheet, "Half-elf", qPrintable(characterClass), "13");
    s.sheet.startRecording();
    const ThievingPointsOutcome outcome = spendThievingPoints(s.sheet, points);
    const Changes changes = s.sheet.stopRecording();
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.skill, static_cast<std::size_t>(skill));
    QCOMPARE(changes.empty(), result != ThievingPointsOutcome::Result::Spent);
}

void FirstLevelTest::warriorHitPointAdjustment_data() {
    QTest::addColumn<QString>("constitution"); // once every step is made
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("adjustment");
    for (const auto& [constitution, adjustment] :
         {std::pair{"17", "+3"}, std::pair{"18", "+4"}, std::pair{"19", "+5"}})
        for (const char* order : {"race, class, roll", "class, race, roll", "roll only"})
            QTest::addRow("Constitution %s: %s", constitution, order)
                << constitution << order << adjustment;
}

// A Dwarf Fighter gains Constitution from the race step, before or after the
// class step; a Fighter/Mage rolls without a class step at all.
void FirstLevelTest::warriorHitPointAdjustment() {
    QFETCH(QString, constitution);
    QFETCH(QString, order);
    QFETCH(QString, adjustment);
    RecordedSheet s;
    ScriptedRandom random;
    random.scriptFaces({1, 1, 1, 1, 1, 1});
    const bool rollOnly = order == "roll only";
    setAbilities(s.sheet, "13 13 13 13 13 13");
    s.sheet.write(Field::CON,
                  rollOnly ? constitution.toStdString() : numberText(constitution.toInt() - 1));
    s.sheet.write(Field::PCRace, "Dwarf");
    s.sheet.write(Field::PCClass, rollOnly ? "Fighter/Mage" : "Fighter");
    if (order == "race, class, roll") {
        QCOMPARE(adjustForRace(s.sheet).result, RaceOutcome::Result::Accepted);
        QCOMPARE(adjustForClass(s.sheet, random).result, ClassOutcome::Result::Accepted);
    } else if (order == "class, race, roll") {
        QCOMPARE(adjustForClass(s.sheet, random).result, ClassOutcome::Result::Accepted);
        QCOMPARE(adjustForRace(s.sheet).result, RaceOutcome::Result::Accepted);
    }
    QCOMPARE(QString::fromStdString(s.sheet.text(Field::CON)), constitution);
    const HitPointsAndGoldOutcome rolled = rollHitPointsAndGold(s.sheet, random, false);
    QCOMPARE(rolled.result, HitPointsAndGoldOutcome::Result::Rolled);
    QVERIFY2(QString::fromStdString(rolled.hitPointRoll).endsWith("adjustment " + adjustment),
             rolled.hitPointRoll.c_str());
    QCOMPARE(hitPointAdjustment(s.sheet), adjustment.toDouble());
}

void FirstLevelTest::adjustmentOfTheClassRolledFor_data() {
    QTest::addColumn<QString>("constitution"); // once every step is made
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rolledFor");
    QTest::addColumn<QString>("adjustment");
    for (const char* order : {"race, class, roll", "class, race, roll"}) {
        QTest::addRow("17, a Fighter/Thief's step, rolled for a Thief: %s", order)
            << "17" << order << "Thief"
            << "+2";
        QTest::addRow("19, a Fighter/Thief's step, rolled for a Thief: %s", order)
            << "19" << order << "Thief"
            << "+2";
        QTest::addRow("15, a Fighter/Thief's step, rolled for a Thief: %s", order)
            << "15" << order << "Thief"
            << "+1";
        QTest::addRow("18, a Fighter/Thief's step, rolled for a Fighter/Thief: %s", order)
            << "18" << order << "Fighter/Thief"
            << "+4";
    }
}

// The class step of a Fighter/Thief writes the warrior's adjustment into the
// sheet's box; a Thief rolled for afterwards gets the Thief's own, in either
// order of the race and class steps.
void FirstLevelTest::adjustmentOfTheClassRolledFor() {
    QFETCH(QString, constitution);
    QFETCH(QString, order);
    QFETCH(QString, rolledFor);
    QFETCH(QString, adjustment);
    RecordedSheet s;
    ScriptedRandom random;
    random.scriptFaces({1, 1, 1, 1, 1, 1});
    setAbilities(s.sheet, "13 13 13 13 13 13");
    s.sheet.write(Field::CON, numberText(constitution.toInt() - 1)); // the Dwarf adds 1
    s.sheet.write(Field::PCRace, "Dwarf");
    s.sheet.write(Field::PCClass, "Fighter/Thief");
    if (order == "race, class, roll") {
        QCOMPARE(adjustForRace(s.sheet).result, RaceOutcome::Result::Accepted);
        QCOMPARE(adjustForClass(s.sheet, random).result, ClassOutcome::Result::NeverLocked);
    } else {
        QCOMPARE(adjustForClass(s.sheet, random).result, ClassOutcome::Result::NeverLocked);
        QCOMPARE(adjustForRace(s.sheet).result, RaceOutcome::Result::Accepted);
    }
    QCOMPARE(QString::fromStdString(s.sheet.text(Field::CON)), constitution);
    s.sheet.write(Field::PCClass, rolledFor.toStdString());
    const HitPointsAndGoldOutcome rolled = rollHitPointsAndGold(s.sheet, random, false);
    QCOMPARE(rolled.result, HitPointsAndGoldOutcome::Result::Rolled);
    QVERIFY2(QString::fromStdString(rolled.hitPointRoll).endsWith("adjustment " + adjustment),
             rolled.hitPointRoll.c_str());
}

QTEST_GUILESS_MAIN(FirstLevelTest)
#include "test_first_level.moc"
