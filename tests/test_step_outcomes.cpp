// SPDX-License-Identifier: GPL-3.0-or-later
// What each step reports it did, checked against what it wrote: the roll's
// sums are the abilities written; a race or class refused names every
// minimum it missed and writes nothing of its own; an accepted race's changes
// are the abilities' texts before and after; the class step's category,
// percentile, hit point adjustment and spell-caster row are exactly the
// fields it wrote, and the saving throws it names are those the sheet shows.
#include "rules/saving_throw_rules.h"
#include "steps/class_adjustment.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps_fixture.h"

#include <QTest>

using namespace quillmere;

Q_DECLARE_METATYPE(RaceOutcome::Result)
Q_DECLARE_METATYPE(ClassOutcome::Result)

namespace {

// "CON>10 has 9" for each minimum missed, in the table's order.
QStringList unmetOf(const std::vector<Shortfall>& unmet) {
    QStringList texts;
    for (const Shortfall& missed : unmet)
        texts << QStringLiteral("%1>%2 has %3")
                     .arg(QString::fromUtf8(fieldName(missed.minimum.ability)))
                     .arg(missed.minimum.above)
                     .arg(QString::fromStdString(missed.has));
    return texts;
}

QStringList changesOf(const std::vector<AbilityChanged>& changes) {
    QStringList texts;
    for (const AbilityChanged& change : changes)
        texts << QStringLiteral("%1 %2 to %3")
                     .arg(QString::fromUtf8(fieldName(change.ability)),
                          QString::fromStdString(change.from), QString::fromStdString(change.to));
    return texts;
}

// The fields written other than derived ones (the rows that the writes reran),
// and those derived ones that the step may write itself.
std::vector<Field> writtenBeside(const std::vector<Field>& changes,
                                 std::initializer_list<Field> ownDerived = {}) {
    std::vector<Field> own;
    for (const Field field : changes)
        if (info(field).kind != FieldKind::Derived || std::ranges::count(ownDerived, field) > 0)
            own.push_back(field);
    return own;
}

} // namespace

class StepOutcomesTest : public QObject {
    Q_OBJECT

private slots:
    void rollReportsTheSumsItWrote();
    void raceOutcome_data();
    void raceOutcome();
    void classOutcome_data();
    void classOutcome();
};

void StepOutcomesTest::rollReportsTheSumsItWrote() {
    RecordedSheet s;
    ScriptedRandom random({0.0f, 0.5f, 0.99f, 0.2f});
    const RollOutcome outcome = rollStatistics(s.sheet, random);
    for (std::size_t i = 0; i < rolledAbilities.size(); ++i) {
        QVERIFY(outcome.rolled[i] >= 3 && outcome.rolled[i] <= 18);
        QCOMPARE(s.sheet.text(rolledAbilities[i]), std::to_string(outcome.rolled[i]));
    }
}

void StepOutcomesTest::raceOutcome_data() {
    QTest::addColumn<QString>("abilities"); // STG DEX CON INL WIS CHA
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<RaceOutcome::Result>("result");
    QTest::addColumn<QStringList>("unmet");
    QTest::addColumn<QStringList>("changes");
    using R = RaceOutcome::Result;
    QTest::newRow("elf accepted") << "12 12 14 10 9 9"
                                  << "Elf"
                                  << "0" << R::Accepted << QStringList{}
                                  << QStringList{"DEX 12 to 13", "CON 14 to 13"};
    QTest::newRow("dwarf short of Constitution")
        << "12 12 9 10 9 9"
        << "Dwarf"
        << "0" << R::Refused << QStringList{"CON>10 has 9"} << QStringList{};
    QTest::newRow("halfling short of three")
        << "6 6 12 6 9 9"
        << "Halfling"
        << "0" << R::Refused << QStringList{"STG>6 has 6", "INL>6 has 6", "DEX>6 has 6"}
        << QStringList{};
    QTest::newRow("dwarf before any roll")
        << "_ _ _ _ _ _"
        << "Dwarf"
        << "0" << R::Refused << QStringList{"STG>7 has ", "CON>10 has "} << QStringList{};
    QTest::newRow("human before any roll") << "_ _ _ _ _ _"
                                           << "Human"
                                           << "0" << R::Accepted << QStringList{} << QStringList{};
    QTest::newRow("gnome with empty wisdom")
        << "9 9 9 9 _ 9"
        << "Gnome"
        << "0" << R::Accepted << QStringList{} << QStringList{"INL 9 to 10", "WIS  to -1"};
    QTest::newRow("the prompt") << "12 12 14 10 9 9"
                                << "Select Race"
                                << "0" << R::NoneChosen << QStringList{} << QStringList{};
    QTest::newRow("nothing typed") << "12 12 14 10 9 9"
                                   << ""
                                   << "0" << R::NoneChosen << QStringList{} << QStringList{};
    QTest::newRow("a race in lower case") << "12 12 14 10 9 9"
                                          << "elf"
                                          << "0" << R::Unknown << QStringList{} << QStringList{};
    QTest::newRow("no such race") << "12 12 14 10 9 9"
                                  << "Tiefling"
                                  << "0" << R::Unknown << QStringList{} << QStringList{};
    QTest::newRow("already chosen") << "12 12 14 10 9 9"
                                    << "Dwarf"
                                    << "1" << R::AlreadyChosen << QStringList{} << QStringList{};
}

void StepOutcomesTest::raceOutcome() {
    QFETCH(QString, abilities);
    QFETCH(QString, race);
    QFETCH(QString, flag);
    QFETCH(RaceOutcome::Result, result);
    QFETCH(QStringList, unmet);
    QFETCH(QStringList, changes);
    RecordedSheet s;
    setAbilities(s.sheet, abilities);
    s.sheet.write(Field::PCRace, race.toStdString());
    s.sheet.write(Field::RAFLG, flag.toStdString());
    s.sheet.write(Field::PCRaceT, "Elf");
    s.changes.clear();

    const RaceOutcome outcome = adjustForRace(s.sheet);
    QCOMPARE(outcome.result, result);
    QCOMPARE(unmetOf(outcome.unmet), unmet);
    QCOMPARE(changesOf(outcome.changes), changes);

    // What it says it did is what it wrote.
    std::vector<Field> expected;
    for (const AbilityChanged& change : outcome.changes) {
        expected.push_back(change.ability);
        QCOMPARE(s.sheet.text(change.ability), change.to);
    }
    if (result == RaceOutcome::Result::Accepted) {
        expected.insert(expected.end(), {Field::RAFLG, Field::PCRaceT});
        QCOMPARE(QString::fromStdString(outcome.race), race);
    }
    if (result == RaceOutcome::Result::AlreadyChosen)
        QCOMPARE(outcome.race, std::string("Elf")); // the picker is put back by its caller
    QCOMPARE(writtenBeside(s.changes), expected);
}

void StepOutcomesTest::classOutcome_data() {
    QTest::addColumn<QString>("abilities"); // STG DEX CON INL WIS CHA
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("before"); // an earlier class clicked first, if any
    QTest::addColumn<ClassOutcome::Result>("result");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("percentile");
    QTest::addColumn<QString>("hitPoints");
    QTest::addColumn<bool>("spells");
    QTest::addColumn<QStringList>("unmet");
    using R = ClassOutcome::Result;
    QTest::newRow("fighter with Strength 18, Constitution 18")
        << "18 9 18 9 9 9"
        << "Fighter"
        << "" << R::Accepted << "1" << true << "4" << false << QStringList{};
    QTest::newRow("fighter too weak")
        << "8 9 9 9 9 9"
        << "Fighter"
        << "" << R::Refused << "1" << false << "" << false << QStringList{"STG>8 has 8"};
    QTest::newRow("paladin one short, still a fighting class")
        << "18 9 9 9 13 16"
        << "Paladin"
        << "" << R::Refused << "1" << true << "" << false << QStringList{"CHA>16 has 16"};
    QTest::newRow("ranger short of all four")
        << "12 12 13 9 13 9"
        << "Ranger"
        << "" << R::Refused << "1" << false << "" << false
        << QStringList{"STG>12 has 12", "DEX>12 has 12", "CON>13 has 13", "WIS>13 has 13"};
    QTest::newRow("fighter/thief with Constitution 17")
        << "12 9 17 9 9 9"
        << "Fighter/Thief"
        << "" << R::NeverLocked << "1" << false << "3" << false << QStringList{};
    QTest::newRow("mage with a spell row")
        << "9 9 9 12 9 9"
        << "Mage"
        << "" << R::NeverLocked << "2" << false << "" << true << QStringList{};
    QTest::newRow("mage too dull for spells")
        << "9 9 9 8 9 9"
        << "Mage"
        << "" << R::NeverLocked << "2" << false << "" << false << QStringList{};
    QTest::newRow("cleric") << "18 9 18 9 9 9"
                            << "Cleric"
                            << "" << R::NeverLocked << "0" << false << "" << false << QStringList{};
    QTest::newRow("thief after fighter/mage gets no fighting extras")
        << "18 9 17 9 9 9"
        << "Thief"
        << "Fighter/Mage" << R::NeverLocked << "0" << false << "" << false << QStringList{};
    QTest::newRow("the prompt") << "18 9 18 9 9 9"
                                << "Select Class"
                                << "" << R::NoneChosen << "0" << false << "" << false
                                << QStringList{};
    QTest::newRow("no such class")
        << "18 9 18 9 9 9"
        << "Wizard"
        << "" << R::Unknown << "0" << false << "" << false << QStringList{};
    QTest::newRow("fighter before any roll")
        << "_ _ _ _ _ _"
        << "Fighter"
        << "" << R::Refused << "1" << false << "" << false << QStringList{"STG>8 has "};
    QTest::newRow("already chosen")
        << "18 9 18 9 9 9"
        << "Fighter"
        << "Fighter" << R::AlreadyChosen << "" << false << "" << false << QStringList{};
}

void StepOutcomesTest::classOutcome() {
    QFETCH(QString, abilities);
    QFETCH(QString, chosen);
    QFETCH(QString, before);
    QFETCH(ClassOutcome::Result, result);
    QFETCH(QString, category);
    QFETCH(bool, percentile);
    QFETCH(QString, hitPoints);
    QFETCH(bool, spells);
    QFETCH(QStringList, unmet);
    RecordedSheet s;
    setAbilities(s.sheet, abilities);
    ScriptedRandom random({0.56f});
    if (!before.isEmpty()) {
        s.sheet.write(Field::PCClass, before.toStdString());
        adjustForClass(s.sheet, random);
    }
    s.sheet.write(Field::PCClass, chosen.toStdString());
    s.changes.clear();

    const ClassOutcome outcome = adjustForClass(s.sheet, random);
    QCOMPARE(outcome.result, result);
    QCOMPARE(QString::fromStdString(outcome.category), category);
    QCOMPARE(outcome.percentile.has_value(), percentile);
    QCOMPARE(QString::fromStdString(outcome.hitPointAdjustment.value_or("")), hitPoints);
    QCOMPARE(outcome.spellCasterRow, spells);
    QCOMPARE(unmetOf(outcome.unmet), unmet);

    // What it says it did is what it wrote.
    std::vector<Field> expected;
    if (result != ClassOutcome::Result::AlreadyChosen) {
        expected.push_back(Field::CLCAT);
        QCOMPARE(s.sheet.text(Field::CLCAT), outcome.category);
    }
    if (outcome.spellCasterRow)
        expected.push_back(Field::INML);
    if (hitPoints == QLatin1String("3"))
        expected.push_back(Field::CNHP);
    if (outcome.percentile) {
        expected.push_back(Field::STPD);
        QCOMPARE(s.sheet.text(Field::STPD), *outcome.percentile);
    }
    if (hitPoints == QLatin1String("4"))
        expected.push_back(Field::CNHP);
    if (outcome.hitPointAdjustment)
        QCOMPARE(s.sheet.text(Field::CNHP), *outcome.hitPointAdjustment);
    if (result == ClassOutcome::Result::Accepted)
        expected.insert(expected.end(), {Field::CLFLG, Field::PCClassT});
    // The class step writes the hit point adjustment and the spell-caster row
    // (of which the first field stands for all four) itself.
    QCOMPARE(writtenBeside(s.changes, {Field::CNHP, Field::INML}), expected);

    // The saving throws and THAC0 it reports are those the sheet shows for the
    // class in the picker once it is done: none for a text that is no class.
    QStringList reported;
    QStringList shown;
    for (std::size_t i = 0; i < savingThrowCount; ++i) {
        reported << QString::fromStdString(outcome.savingThrows[i]);
        shown << QString::fromStdString(s.sheet.text(savingThrowFields[i]));
    }
    reported << QString::fromStdString(outcome.thac0);
    shown << QString::fromStdString(s.sheet.text(Field::THAC0));
    QCOMPARE(reported, shown);
    const bool noClass =
        result == ClassOutcome::Result::NoneChosen || result == ClassOutcome::Result::Unknown;
    QCOMPARE(outcome.thac0.empty(), noClass);
}

QTEST_GUILESS_MAIN(StepOutcomesTest)
#include "test_step_outcomes.moc"
