// SPDX-License-Identifier: GPL-3.0-or-later
// Which classes each race may take: every race against every class entry,
// through the race and class steps in both orders, the refusals' words and
// the maximum level the sheet shows.
#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "steps/class_adjustment.h"
#include "steps/racial_adjustment.h"
#include "steps_fixture.h"

#include <QMap>
#include <QTest>

using namespace quillmere;

namespace {

// The game's table as the book gives it: each race's single classes with the
// maximum level (U unlimited), then the entries of several classes.
const QMap<QString, QMap<QString, QString>>& singleClassLevels() {
    static const QMap<QString, QMap<QString, QString>> levels{
        {"Dwarf", {{"Fighter", "15"}, {"Cleric", "10"}, {"Thief", "12"}}},
        {"Elf",
         {{"Fighter", "12"}, {"Ranger", "15"}, {"Cleric", "12"}, {"Mage", "15"}, {"Thief", "12"}}},
        {"Gnome", {{"Fighter", "11"}, {"Cleric", "9"}, {"Illusionist", "15"}, {"Thief", "13"}}},
        {"Half-elf",
         {{"Fighter", "14"},
          {"Ranger", "16"},
          {"Cleric", "14"},
          {"Druid", "9"},
          {"Mage", "12"},
          {"Thief", "12"},
          {"Bard", "unlimited"}}},
        {"Halfling", {{"Fighter", "9"}, {"Cleric", "8"}, {"Thief", "15"}}},
        {"Human",
         {{"Fighter", "unlimited"},
          {"Paladin", "unlimited"},
          {"Ranger", "unlimited"},
          {"Cleric", "unlimited"},
          {"Druid", "unlimited"},
          {"Mage", "unlimited"},
          {"Illusionist", "unlimited"},
          {"Thief", "unlimited"},
          {"Bard", "unlimited"}}},
    };
    return levels;
}

const QMap<QString, QStringList>& multiClasses() {
    static const QMap<QString, QStringList> entries{
        {"Dwarf", {"Fighter/Thief", "Fighter/Cleric"}},
        {"Elf", {"Fighter/Mage", "Fighter/Thief", "Mage/Thief", "Fighter/Mage/Thief"}},
        {"Gnome",
         {"Fighter/Thief", "Fighter/Cleric", "Fighter/Illusionist", "Cleric/Illusionist",
          "Cleric/Thief", "Illusionist/Thief"}},
        {"Half-elf",
         {"Fighter/Thief", "Fighter/Cleric", "Fighter/Mage", "Mage/Thief", "Fighter/Mage/Thief",
          "Cleric/Ranger", "Cleric/Mage", "Fighter/Mage/Cleric"}},
        {"Halfling", {"Fighter/Thief"}},
        {"Human", {}},
    };
    return entries;
}

bool allowed(const QString& race, const QString& entry) {
    return singleClassLevels()[race].contains(entry) || multiClasses()[race].contains(entry);
}

// Abilities that meet every race's and every class's minimums, before and
// after any racial adjustment.
constexpr char everyMinimumMet[] = "17 13 14 9 14 17";

} // namespace

class RaceClassesTest : public QObject {
    Q_OBJECT

private slots:
    void bothStepOrders_data();
    void bothStepOrders();
    void refusalWords_data();
    void refusalWords();
    void maximumLevelFollowsRaceAndClass();
};

void RaceClassesTest::bothStepOrders_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("raceFirst");
    for (const std::string_view race : raceList)
        for (const std::string_view entry : classList)
            for (const bool raceFirst : {true, false})
                QTest::addRow("%s %s, %s first", race.data(), entry.data(),
                              raceFirst ? "race" : "class")
                    << QString::fromUtf8(race) << QString::fromUtf8(entry) << raceFirst;
}

// The second step refuses a choice the first makes impossible, changing
// nothing; an allowed pair goes through both.
void RaceClassesTest::bothStepOrders() {
    QFETCH(QString, race);
    QFETCH(QString, entry);
    QFETCH(bool, raceFirst);
    RecordedSheet s;
    ScriptedRandom random({0.5f});
    setAbilities(s.sheet, everyMinimumMet);
    s.sheet.write(Field::PCRace, race.toStdString());
    s.sheet.write(Field::PCClass, entry.toStdString());

    const bool ok = allowed(race, entry);
    if (raceFirst) {
        s.sheet.write(Field::PCClass, std::string(info(Field::PCClass).initialText));
        QCOMPARE(adjustForRace(s.sheet).result, RaceOutcome::Result::Accepted);
        s.sheet.write(Field::PCClass, entry.toStdString());
        s.sheet.startRecording();
        const ClassOutcome outcome = adjustForClass(s.sheet, random);
        const Changes changes = s.sheet.stopRecording();
        QCOMPARE(outcome.result == ClassOutcome::Result::NotAllowed, !ok);
        QCOMPARE(outcome.reason.empty(), ok);
        if (!ok)
            QVERIFY(changes.empty());
    } else {
        const ClassOutcome outcome = adjustForClass(s.sheet, random);
        QVERIFY(outcome.result != ClassOutcome::Result::NotAllowed);
        s.sheet.startRecording();
        const RaceOutcome raced = adjustForRace(s.sheet);
        const Changes changes = s.sheet.stopRecording();
        QCOMPARE(raced.result,
                 ok ? RaceOutcome::Result::Accepted : RaceOutcome::Result::NotAllowed);
        QCOMPARE(raced.reason.empty(), ok);
        if (!ok)
            QVERIFY(changes.empty());
    }
}

void RaceClassesTest::refusalWords_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("words");
    QTest::newRow("Dwarf Mage") << "Dwarf"
                                << "Mage"
                                << "Dwarves cannot be Mages.";
    QTest::newRow("Halfling Paladin") << "Halfling"
                                      << "Paladin"
                                      << "Halflings cannot be Paladins.";
    QTest::newRow("Elf Thief: allowed") << "Elf"
                                        << "Thief"
                                        << "";
    QTest::newRow("Gnome Druid") << "Gnome"
                                 << "Druid"
                                 << "Gnomes cannot be Druids.";
    QTest::newRow("Half-elf Paladin") << "Half-elf"
                                      << "Paladin"
                                      << "Half-elves cannot be Paladins.";
    QTest::newRow("Elf Thief/Bard is no entry: not refused") << "Elf"
                                                             << "Thief/Bard"
                                                             << "";
    QTest::newRow("Dwarf Fighter/Mage") << "Dwarf"
                                        << "Fighter/Mage"
                                        << "Dwarves cannot be Fighter/Mages.";
    QTest::newRow("Halfling Fighter/Cleric") << "Halfling"
                                             << "Fighter/Cleric"
                                             << "Halflings cannot be Fighter/Clerics.";
    QTest::newRow("Elf Mage/Thief: allowed") << "Elf"
                                             << "Mage/Thief"
                                             << "";
    QTest::newRow("Human Fighter/Mage") << "Human"
                                        << "Fighter/Mage"
                                        << "Humans cannot take several classes.";
    QTest::newRow("no race yet") << "Select Race"
                                 << "Mage"
                                 << "";
}

void RaceClassesTest::refusalWords() {
    QFETCH(QString, race);
    QFETCH(QString, entry);
    QFETCH(QString, words);
    const auto refusal = classRefusal(race.toStdString(), entry.toStdString());
    QCOMPARE(QString::fromStdString(refusal.value_or("")), words);
}

// Beside the class, for the accepted race: each of several classes' own.
void RaceClassesTest::maximumLevelFollowsRaceAndClass() {
    RecordedSheet s;
    for (auto race = singleClassLevels().begin(); race != singleClassLevels().end(); ++race) {
        s.sheet.write(Field::RAFLG, "1");
        s.sheet.write(Field::PCRaceT, race.key().toStdString());
        for (auto single = race->begin(); single != race->end(); ++single) {
            s.sheet.write(Field::PCClass, single.key().toStdString());
            QCOMPARE(QString::fromStdString(s.sheet.text(Field::MAXLVL)), single.value());
        }
        s.sheet.write(Field::PCClass, "Paladin");
        QCOMPARE(s.sheet.text(Field::MAXLVL).empty(), race.key() != "Human");
    }
    s.sheet.write(Field::PCRaceT, "Dwarf");
    s.sheet.write(Field::PCClass, "Fighter/Thief");
    QCOMPARE(s.sheet.text(Field::MAXLVL), std::string("15/12"));
    s.sheet.write(Field::RAFLG, "0"); // no race accepted: no maximum
    QCOMPARE(s.sheet.text(Field::MAXLVL), std::string());
}

QTEST_GUILESS_MAIN(RaceClassesTest)
#include "test_race_classes.moc"
