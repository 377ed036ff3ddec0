// SPDX-License-Identifier: GPL-3.0-or-later
// Saving throws and THAC0 follow the class picker; the racial saving throw
// bonus follows the Constitution and the accepted race.
#include "rules/saving_throw_rules.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps_fixture.h"

#include <QTest>

using namespace quillmere;

namespace {

// The six fields compared in every class row, in the order the "saves" column lists them; textsOf
// joins their texts by blanks.
constexpr Field savesAndThac0[] = {Field::SVPP, Field::SVRS, Field::SVPE,
                                   Field::SVBW, Field::SVSP, Field::THAC0};

} // namespace

class SavingThrowsTest : public QObject {
    Q_OBJECT

private slots:
    void followTheClassPicker_data();
    void followTheClassPicker();
    void racialBonus_data();
    void racialBonus();
    void racialBonusFollowsEveryChange();
};

void SavingThrowsTest::followTheClassPicker_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("saves"); // the five saving throws, then THAC0

    // Each class in a group shares that group's row, and THAC0 is 20 in every listed row.
    QTest::newRow("warrior") << "Fighter" << QByteArray("14 16 15 17 17 20");
    QTest::newRow("ranger is a warrior") << "Ranger" << QByteArray("14 16 15 17 17 20");
    QTest::newRow("priest") << "Cleric" << QByteArray("10 14 13 16 15 20");
    QTest::newRow("druid is a priest") << "Druid" << QByteArray("10 14 13 16 15 20");
    QTest::newRow("rogue") << "Thief" << QByteArray("13 14 12 16 15 20");
    QTest::newRow("bard is a rogue") << "Bard" << QByteArray("13 14 12 16 15 20");
    QTest::newRow("wizard") << "Mage" << QByteArray("14 11 13 15 12 20");
    QTest::newRow("illusionist is a wizard") << "Illusionist" << QByteArray("14 11 13 15 12 20");
    // A combined entry takes the lowest of each column across its classes: Fighter's 14 16 15 17
    // 17 and Mage's 14 11 13 15 12 give 14 11 13 15 12, and adding Thief's 13 14 12 16 15 gives 13
    // 11 12 15 12.
    QTest::newRow("fighter/mage: the best of each column")
        << "Fighter/Mage" << QByteArray("14 11 13 15 12 20");
    QTest::newRow("three classes") << "Fighter/Mage/Thief" << QByteArray("13 11 12 15 12 20");
    QTest::newRow("cleric/ranger") << "Cleric/Ranger" << QByteArray("10 14 13 16 15 20");
    QTest::newRow("cleric/illusionist") << "Cleric/Illusionist" << QByteArray("10 11 13 15 12 20");
    // Five blanks are six empty texts joined: any entry not matched exactly, including a
    // lower-case name or Fighter/Bard whose classes are each known alone, empties all six fields,
    // THAC0 included.
    QTest::newRow("the prompt: none") << "Select Class" << QByteArray("     ");
    QTest::newRow("another case: none") << "fighter" << QByteArray("     ");
    QTest::newRow("two classes not on the list: none") << "Fighter/Bard" << QByteArray("     ");
    QTest::newRow("empty: none") << "" << QByteArray("     ");
}

void SavingThrowsTest::followTheClassPicker() {
    QFETCH(QString, chosen);
    QFETCH(QByteArray, saves);
    RecordedSheet s;
    // Writing Mage first fills all six fields, so the unmatched rows show the picker emptying them
    // rather than never writing them.
    s.sheet.write(Field::PCClass, "Mage"); // something to replace
    s.sheet.write(Field::PCClass, chosen.toStdString());
    QCOMPARE(textsOf(s.sheet, savesAndThac0), saves);
}

void SavingThrowsTest::racialBonus_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("constitution");
    QTest::addColumn<QString>("bonus");

    const QString magicAndPoison = QStringLiteral(" vs magic and poison");
    // Dwarf bands by Constitution: 4 to 6 give +1, 7 to 10 +2, 11 to 13 +3, 14 to 17 +4, 18 and 19
    // +5; 3, 20, 12.5 and an empty text give no bonus.
    QTest::newRow("dwarf at 3: no row") << "Dwarf" << true << "3"
                                        << "";
    QTest::newRow("dwarf at 4") << "Dwarf" << true << "4"
                                << "+1" + magicAndPoison;
    QTest::newRow("dwarf at 6") << "Dwarf" << true << "6"
                                << "+1" + magicAndPoison;
    QTest::newRow("dwarf at 7") << "Dwarf" << true << "7"
                                << "+2" + magicAndPoison;
    QTest::newRow("dwarf at 10") << "Dwarf" << true << "10"
                                 << "+2" + magicAndPoison;
    QTest::newRow("dwarf at 11") << "Dwarf" << true << "11"
                                 << "+3" + magicAndPoison;
    QTest::newRow("dwarf at 13") << "Dwarf" << true << "13"
                                 << "+3" + magicAndPoison;
    QTest::newRow("dwarf at 14") << "Dwarf" << true << "14"
                                 << "+4" + magicAndPoison;
    QTest::newRow("dwarf at 17") << "Dwarf" << true << "17"
                                 << "+4" + magicAndPoison;
    QTest::newRow("dwarf at 18") << "Dwarf" << true << "18"
                                 << "+5" + magicAndPoison;
    QTest::newRow("dwarf at 19") << "Dwarf" << true << "19"
                                 << "+5" + magicAndPoison;
    QTest::newRow("dwarf at 20: no row") << "Dwarf" << true << "20"
                                         << "";
    QTest::newRow("dwarf at 12.5: no row") << "Dwarf" << true << "12.5"
                                           << "";
    QTest::newRow("dwarf, empty Constitution") << "Dwarf" << true << ""
                                               << "";
    // A halfling matches the dwarf's +3 at 12; the gnome's text names magic only; elf, half-elf
    // and human get none, and so does a dwarf whose race is not accepted.
    QTest::newRow("halfling") << "Halfling" << true << "12"
                              << "+3" + magicAndPoison;
    QTest::newRow("gnome: magic only") << "Gnome" << true << "15"
                                       << "+4 vs magic";
    QTest::newRow("elf has none") << "Elf" << true << "15"
                                  << "";
    QTest::newRow("half-elf has none") << "Half-elf" << true << "15"
                                       << "";
    QTest::newRow("human has none") << "Human" << true << "15"
                                    << "";
    QTest::newRow("dwarf not accepted") << "Dwarf" << false << "15"
                                        << "";
}

void SavingThrowsTest::racialBonus() {
    QFETCH(QString, race);
    QFETCH(bool, accepted);
    QFETCH(QString, constitution);
    QFETCH(QString, bonus);
    RecordedSheet s;
    s.sheet.write(Field::PCRaceT, race.toStdString());
    // RAFLG "1" marks the race as accepted and "0" as not; the bonus is read right after the
    // Constitution is written, with race and acceptance already set.
    s.sheet.write(Field::RAFLG, accepted ? "1" : "0");
    s.sheet.write(Field::CON, constitution.toStdString());
    QCOMPARE(QString::fromStdString(s.sheet.text(Field::SVRB)), bonus);
}

// The race step, the Constitution typed anew and a new roll each move the bonus.
void SavingThrowsTest::racialBonusFollowsEveryChange() {
    RecordedSheet s;
    setAbilities(s.sheet, "8 10 11 10 10 10");
    // Writing PCRace alone leaves SVRB empty; the bonus appears only once the race step has run.
    s.sheet.write(Field::PCRace, "Dwarf");
    QCOMPARE(s.sheet.text(Field::SVRB), std::string());

    adjustForRace(s.sheet); // Constitution 11 becomes 12
    QCOMPARE(s.sheet.text(Field::CON), std::string("12"));
    // 12 lies in the 11 to 13 band, hence +3.
    QCOMPARE(s.sheet.text(Field::SVRB), std::string("+3 vs magic and poison"));

    // Typed values move the bonus both ways: 1 is below every band and clears it, and 17 lands in
    // the +4 band.
    s.sheet.write(Field::CON, "1");
    QCOMPARE(s.sheet.text(Field::SVRB), std::string());
    s.sheet.write(Field::CON, "17");
    QCOMPARE(s.sheet.text(Field::SVRB), std::string("+4 vs magic and poison"));

    ScriptedRandom random({0.99f}); // eighteens throughout
    rollStatistics(s.sheet, random);
    // After the new roll the race text stays but SVRB empties, as in the "dwarf not accepted" row,
    // whatever Constitution was rolled.
    QCOMPARE(s.sheet.text(Field::PCRaceT), std::string("Dwarf")); // kept, but not accepted
    QCOMPARE(s.sheet.text(Field::SVRB), std::string());
}

QTEST_GUILESS_MAIN(SavingThrowsTest)
#include "test_saving_throws.moc"
