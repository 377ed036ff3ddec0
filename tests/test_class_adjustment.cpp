// SPDX-License-Identifier: GPL-3.0-or-later
// "Class Adjustment": category, spell-caster row, the fighters' extras, the
// lock and its message.
#include "steps/class_adjustment.h"
#include "steps_fixture.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace quillmere;

class ClassAdjustmentTest : public QObject {
    Q_OBJECT

private slots:
    void chosenClass_data();
    void chosenClass();
    void spellCasterRow_data();
    void spellCasterRow();
    void exceptionalStrengthReplacesTheStrengthRow();
    void lockedClassOnlySaysSo();
};

void ClassAdjustmentTest::chosenClass_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("abilities"); // STG DEX CON INL WIS CHA
    QTest::addColumn<QByteArray>("categoryBefore");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("hitPointAdjustment");
    QTest::addColumn<QByteArray>("percentile"); // "" when none was rolled
    QTest::addColumn<bool>("locked");

    QTest::newRow("fighter with Strength 18 rolls a percentile")
        << "Fighter"
        << "18 10 10 10 10 10" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray("57") << true;
    QTest::newRow("fighter at the Strength minimum is not locked")
        << "Fighter"
        << "8 10 10 10 10 10" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << false;
    QTest::newRow("fighter with Constitution 17 gets 3")
        << "Fighter/Thief"
        << "12 10 17 10 10 10" << QByteArray("0") << QByteArray("1") << QByteArray("3")
        << QByteArray() << false;
    QTest::newRow("fighter with Constitution 18 gets 4")
        << "Fighter/Mage/Cleric"
        << "12 10 18 10 10 10" << QByteArray("0") << QByteArray("1") << QByteArray("4")
        << QByteArray() << false;
    QTest::newRow("fighter's bonus follows Constitution, not Strength")
        << "Fighter"
        << "17 10 5 10 10 10" << QByteArray("0") << QByteArray("1") << QByteArray("-1")
        << QByteArray() << true;
    QTest::newRow("Strength 18 with weak Constitution keeps the table's value")
        << "Cleric/Ranger"
        << "18 10 5 10 10 10" << QByteArray("0") << QByteArray("1") << QByteArray("-1")
        << QByteArray("57") << false;
    QTest::newRow("thief after a fighter gets no fighter's extras")
        << "Thief"
        << "18 10 18 10 10 10" << QByteArray("1") << QByteArray("0") << QByteArray("2")
        << QByteArray() << false;
    QTest::newRow("typed class clears the category")
        << "Warlock"
        << "18 10 17 10 10 10" << QByteArray("2") << QByteArray("0") << QByteArray("2")
        << QByteArray() << false;
    QTest::newRow("mage is category 2") << "Mage"
                                        << "18 10 17 12 10 10" << QByteArray("1") << QByteArray("2")
                                        << QByteArray("2") << QByteArray() << false;
    QTest::newRow("paladin meeting every minimum")
        << "Paladin"
        << "12 10 9 10 13 17" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << true;
    QTest::newRow("paladin with Charisma 16 is not locked")
        << "Paladin"
        << "12 10 9 10 13 16" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << false;
    QTest::newRow("ranger meeting every minimum")
        << "Ranger"
        << "13 13 14 10 14 10" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << true;
    QTest::newRow("ranger with Wisdom 13 is not locked")
        << "Ranger"
        << "13 13 14 10 13 10" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << false;
    QTest::newRow("lower-case name is no class")
        << "fighter"
        << "18 10 10 10 10 10" << QByteArray("0") << QByteArray("0") << QByteArray("0")
        << QByteArray() << false;
    QTest::newRow("a padded paladin is the paladin, minimums and all")
        << "Paladin "
        << "12 10 9 10 13 16" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << false;
    QTest::newRow("a padded paladin meeting every minimum")
        << " Paladin "
        << "12 10 9 10 13 17" << QByteArray("0") << QByteArray("1") << QByteArray("0")
        << QByteArray() << true;
    QTest::newRow("fighter before any roll") << "Fighter"
                                             << "_ _ _ _ _ _" << QByteArray("0") << QByteArray("1")
                                             << QByteArray() << QByteArray() << false;
}

void ClassAdjustmentTest::chosenClass() {
    QFETCH(QString, chosen);
    QFETCH(QString, abilities);
    QFETCH(QByteArray, categoryBefore);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, hitPointAdjustment);
    QFETCH(QByteArray, percentile);
    QFETCH(bool, locked);

    RecordedSheet s;
    setAbilities(s.sheet, abilities);
    s.sheet.write(Field::CLCAT, categoryBefore.toStdString());
    s.sheet.write(Field::PCClass, chosen.toStdString());
    ScriptedRandom random({0.56f});

    adjustForClass(s.sheet, random);

    QCOMPARE(s.sheet.text(Field::CLCAT), category.toStdString());
    QCOMPARE(s.sheet.text(Field::CNHP), hitPointAdjustment.toStdString());
    QCOMPARE(s.sheet.text(Field::STPD), percentile.toStdString());
    // The percentile reseeds and draws once, and only when it is rolled.
    QCOMPARE(random.reseeds, percentile.isEmpty() ? 0 : 1);
    QCOMPARE(random.draws, percentile.isEmpty() ? 0 : 1);
    QCOMPARE(s.sheet.text(Field::CLFLG), std::string(locked ? "1" : "0"));
    QCOMPARE(s.sheet.text(Field::PCClassT),
             locked ? chosen.trimmed().toStdString() : std::string());
}

void ClassAdjustmentTest::spellCasterRow_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("intelligence");
    QTest::addColumn<QByteArray>("row"); // INML INCL INMS INII
    QTest::newRow("mage with Intelligence 12")
        << "Mage" << QByteArray("12") << QByteArray("6th 50 7 Zero-Level");
    QTest::newRow("illusionist with Intelligence 19")
        << "Illusionist" << QByteArray("19") << QByteArray("9th 95 All Zero-Level");
    QTest::newRow("mage with Intelligence 8 keeps the fields")
        << "Mage" << QByteArray("8") << QByteArray("old old old old");
    QTest::newRow("fighter/mage is no spell-caster here")
        << "Fighter/Mage" << QByteArray("12") << QByteArray("old old old old");
}

void ClassAdjustmentTest::spellCasterRow() {
    QFETCH(QString, chosen);
    QFETCH(QByteArray, intelligence);
    QFETCH(QByteArray, row);
    RecordedSheet s;
    const Field columns[] = {Field::INML, Field::INCL, Field::INMS, Field::INII};
    for (const Field column : columns)
        s.sheet.write(column, "old");
    s.sheet.write(Field::INL, intelligence.toStdString());
    s.sheet.write(Field::PCClass, chosen.toStdString());
    ScriptedRandom random;

    adjustForClass(s.sheet, random);
    adjustForClass(s.sheet, random); // never locked: a second click repeats it

    QCOMPARE(textsOf(s.sheet, columns), row);
    QCOMPARE(s.sheet.text(Field::CLFLG), std::string("0"));
}

void ClassAdjustmentTest::exceptionalStrengthReplacesTheStrengthRow() {
    RecordedSheet s;
    setAbilities(s.sheet, "18 10 10 10 10 10");
    s.sheet.write(Field::PCClass, "Fighter/Thief"); // never locked, so it rolls on every click
    ScriptedRandom random({0.995f, 0.25f});

    adjustForClass(s.sheet, random);
    QCOMPARE(s.sheet.text(Field::STPD), std::string("100"));
    QCOMPARE(s.sheet.text(Field::STWA), std::string("335"));

    adjustForClass(s.sheet, random);
    QCOMPARE(s.sheet.text(Field::STPD), std::string("26"));
    QCOMPARE(s.sheet.text(Field::STWA), std::string("135"));
    QCOMPARE(random.reseeds, 2);
}

void ClassAdjustmentTest::lockedClassOnlySaysSo() {
    RecordedSheet s;
    setAbilities(s.sheet, "18 10 10 10 10 10");
    s.sheet.write(Field::PCClass, "Fighter");
    ScriptedRandom random({0.5f});
    adjustForClass(s.sheet, random);
    QCOMPARE(s.sheet.text(Field::PCClassT), std::string("Fighter"));

    s.sheet.write(Field::PCClass, "Mage");
    const ClassOutcome outcome = adjustForClass(s.sheet, random);
    QCOMPARE(outcome.result, ClassOutcome::Result::AlreadyChosen);
    QCOMPARE(s.sheet.text(Field::PCClass), std::string("Mage")); // put back only once told
    putBackLockedClass(s.sheet);
    QCOMPARE(s.sheet.text(Field::PCClass), std::string("Fighter"));
    QCOMPARE(s.sheet.text(Field::CLCAT), std::string("1"));
    QCOMPARE(random.draws, 1);

    s.sheet.write(Field::CLFLG, "0"); // typing 0 reopens the step
    s.sheet.write(Field::PCClass, "Mage");
    QCOMPARE(adjustForClass(s.sheet, random).result, ClassOutcome::Result::NeverLocked);
    QCOMPARE(s.sheet.text(Field::CLCAT), std::string("2"));
}

QTEST_GUILESS_MAIN(ClassAdjustmentTest)
#include "test_class_adjustment.moc"
