// SPDX-License-Identifier: GPL-3.0-or-later
// The ability tables, row by row at their boundaries, and the shared way a
// table is applied.
#include "rules/ability_rules.h"
#include "sheet_fixture.h"

#include <QTest>
#include <string>
#include <vector>

using namespace quillmere;

namespace {

// The row's texts joined by blanks; a field that kept its old text shows "old".
using Columns = std::vector<Field>;

// Every column starts as "old", so a column the table leaves alone shows as "old"; writing the key
// is enough for the ordinary tables, while the spell-caster table runs only when
// applySpellCasterTable is called.
QByteArray rowAfter(Field key, const QByteArray& keyText, const Columns& columns,
                    bool spellCaster = false) {
    RecordedSheet s;
    for (const Field column : columns)
        s.sheet.write(column, "old");
    s.sheet.write(key, keyText.toStdString());
    if (spellCaster)
        applySpellCasterTable(s.sheet);
    return textsOf(s.sheet, columns);
}

// STG and STPD both write these six columns, which is why whichever of the two tables runs last
// decides their texts.
const Columns strengthColumns{Field::STHP, Field::STDA, Field::STWA,
                              Field::STMP, Field::STOD, Field::STBL};

// The two columns every *_data slot here shares: the key's text and the row of texts expected
// after writing it.
void addRowColumns() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("row");
}

} // namespace

// Slots with inline bodies pass their key field and columns to check; spellCasterRow does its own
// comparison because it must also run the spell-caster table.
class RuleTablesTest : public QObject {
    Q_OBJECT

private slots:
    void strengthRow_data();
    void strengthRow() { check(Field::STG, strengthColumns); }
    void strengthPercentileRow_data();
    void strengthPercentileRow() { check(Field::STPD, strengthColumns); }
    void dexterityRow_data();
    void dexterityRow() { check(Field::DEX, {Field::DXRA, Field::DXMA, Field::DXDA}); }
    void constitutionRow_data();
    void constitutionRow() {
        check(Field::CON, {Field::CNHP, Field::CNSS, Field::CNRS, Field::CNPS});
    }
    void languageRow_data();
    void languageRow() { check(Field::INL, {Field::INNL}); }
    void spellCasterRow_data();
    void spellCasterRow();

    void overlappingRowsAllWriteAndTheLastWins();
    void lastTableToRunDecidesTheStrengthRow();
    void spellCasterTableFollowsNoField();

private:
    // QFETCH reads the data of the test that is running, so this one helper serves every one-line
    // slot above.
    static void check(Field field, const Columns& columns) {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, row);
        QCOMPARE(rowAfter(field, key, columns), row);
    }
};

void RuleTablesTest::strengthRow_data() {
    addRowColumns();
    // Strength rows at their boundaries: 4 and 5 share a row, as do 8 and 9, and 14 and 15.
    // Surrounding blanks and a plus sign are accepted and "18.0" is read as 18, but a fraction,
    // trailing letters, an empty text or a value outside 1 to 18 leaves every column "old".
    QTest::newRow("1, the weakest") << QByteArray("1") << QByteArray("-5 -4 1 3 1 0");
    QTest::newRow("3, lowest roll") << QByteArray("3") << QByteArray("-3 -1 5 10 2 0");
    QTest::newRow("5 shares the row of 4") << QByteArray("5") << QByteArray("-2 -1 10 25 3 0");
    QTest::newRow("9 shares the row of 8") << QByteArray("9") << QByteArray("0 0 35 90 5 1");
    QTest::newRow("12") << QByteArray("12") << QByteArray("0 0 45 140 7 4");
    QTest::newRow("15 shares the row of 14") << QByteArray("15") << QByteArray("0 0 55 170 8 7");
    QTest::newRow("16") << QByteArray("16") << QByteArray("0 1 70 195 9 10");
    QTest::newRow("18, the strongest") << QByteArray("18") << QByteArray("1 2 110 255 11 16");
    QTest::newRow("blanks and plus sign") << QByteArray(" +17 ") << QByteArray("1 1 85 220 10 13");
    QTest::newRow("18.0 is 18") << QByteArray("18.0") << QByteArray("1 2 110 255 11 16");
    QTest::newRow("0 has no row") << QByteArray("0") << QByteArray("old old old old old old");
    QTest::newRow("19 has no row") << QByteArray("19") << QByteArray("old old old old old old");
    QTest::newRow("4.5 has no row") << QByteArray("4.5") << QByteArray("old old old old old old");
    QTest::newRow("empty has no row") << QByteArray("") << QByteArray("old old old old old old");
    QTest::newRow("12abc has no row")
        << QByteArray("12abc") << QByteArray("old old old old old old");
}

void RuleTablesTest::strengthPercentileRow_data() {
    addRowColumns();
    // 1 and 50 share a row and 57 shares 51's; 50.5 lies in two bands and the later band's row is
    // the one left behind. 0 and anything past 100, including 100.5, write nothing.
    QTest::newRow("1") << QByteArray("1") << QByteArray("1 3 135 280 12 20");
    QTest::newRow("50, top of the first band")
        << QByteArray("50") << QByteArray("1 3 135 280 12 20");
    QTest::newRow("50.5 lies in two bands, the later wins")
        << QByteArray("50.5") << QByteArray("2 3 160 305 13 25");
    QTest::newRow("51") << QByteArray("51") << QByteArray("2 3 160 305 13 25");
    QTest::newRow("57") << QByteArray("57") << QByteArray("2 3 160 305 13 25");
    QTest::newRow("76") << QByteArray("76") << QByteArray("2 4 185 330 14 30");
    QTest::newRow("90.5") << QByteArray("90.5") << QByteArray("2 5 235 380 15 35");
    QTest::newRow("99") << QByteArray("99") << QByteArray("2 5 235 380 15 35");
    QTest::newRow("100") << QByteArray("100") << QByteArray("3 6 335 480 16 40");
    QTest::newRow("0 has no row") << QByteArray("0") << QByteArray("old old old old old old");
    QTest::newRow("101 has no row") << QByteArray("101") << QByteArray("old old old old old old");
    QTest::newRow("100.5 has no row")
        << QByteArray("100.5") << QByteArray("old old old old old old");
}

void RuleTablesTest::dexterityRow_data() {
    addRowColumns();
    // Dexterity 7 to 14 all give zeros; the third column turns negative from 15, and 18 and 19
    // share its -4 while the first two columns still rise.
    QTest::newRow("1, penalty") << QByteArray("1") << QByteArray("-6 -6 5");
    QTest::newRow("5") << QByteArray("5") << QByteArray("-1 -1 2");
    QTest::newRow("6, last penalty") << QByteArray("6") << QByteArray("0 0 1");
    QTest::newRow("7, average") << QByteArray("7") << QByteArray("0 0 0");
    QTest::newRow("14, average") << QByteArray("14") << QByteArray("0 0 0");
    QTest::newRow("15, first bonus is negative") << QByteArray("15") << QByteArray("0 0 -1");
    QTest::newRow("16") << QByteArray("16") << QByteArray("1 1 -2");
    QTest::newRow("17") << QByteArray("17") << QByteArray("2 2 -3");
    QTest::newRow("18") << QByteArray("18") << QByteArray("2 2 -4");
    QTest::newRow("19") << QByteArray("19") << QByteArray("3 3 -4");
    QTest::newRow("0 has no row") << QByteArray("0") << QByteArray("old old old");
    QTest::newRow("20 has no row") << QByteArray("20") << QByteArray("old old old");
    QTest::newRow("9.5 has no row") << QByteArray("9.5") << QByteArray("old old old");
}

void RuleTablesTest::constitutionRow_data() {
    addRowColumns();
    // Constitution rows run from 1 to 18; -1 and 19 fall outside and leave all four columns "old".
    QTest::newRow("1") << QByteArray("1") << QByteArray("-3 25 30 -2");
    QTest::newRow("2") << QByteArray("2") << QByteArray("-2 30 35 -1");
    QTest::newRow("12") << QByteArray("12") << QByteArray("0 80 85 0");
    QTest::newRow("14") << QByteArray("14") << QByteArray("0 88 92 0");
    QTest::newRow("15") << QByteArray("15") << QByteArray("1 90 94 0");
    QTest::newRow("17") << QByteArray("17") << QByteArray("2 97 98 0");
    QTest::newRow("18") << QByteArray("18") << QByteArray("2 99 100 1");
    QTest::newRow("19 has no row") << QByteArray("19") << QByteArray("old old old old");
    QTest::newRow("-1 has no row") << QByteArray("-1") << QByteArray("old old old old");
}

void RuleTablesTest::languageRow_data() {
    addRowColumns();
    // Language bands accept fractions such as 0.5, 11.5 and 13.5, yet 16.5 falls in none; at 8.5
    // two bands overlap and the later one's 2 remains.
    QTest::newRow("1 speaks none") << QByteArray("1") << QByteArray("0");
    QTest::newRow("0.5") << QByteArray("0.5") << QByteArray("1");
    QTest::newRow("2") << QByteArray("2") << QByteArray("1");
    QTest::newRow("8") << QByteArray("8") << QByteArray("1");
    QTest::newRow("8.5 lies in two bands, the later wins") << QByteArray("8.5") << QByteArray("2");
    QTest::newRow("9") << QByteArray("9") << QByteArray("2");
    QTest::newRow("11") << QByteArray("11") << QByteArray("2");
    QTest::newRow("11.5") << QByteArray("11.5") << QByteArray("3");
    QTest::newRow("12") << QByteArray("12") << QByteArray("3");
    QTest::newRow("13.5") << QByteArray("13.5") << QByteArray("4");
    QTest::newRow("15") << QByteArray("15") << QByteArray("4");
    QTest::newRow("16") << QByteArray("16") << QByteArray("5");
    QTest::newRow("18") << QByteArray("18") << QByteArray("7");
    QTest::newRow("19") << QByteArray("19") << QByteArray("8");
    QTest::newRow("0 has no row") << QByteArray("0") << QByteArray("old");
    QTest::newRow("16.5 has no row") << QByteArray("16.5") << QByteArray("old");
    QTest::newRow("20 has no row") << QByteArray("20") << QByteArray("old");
}

void RuleTablesTest::spellCasterRow_data() {
    addRowColumns();
    // The spell-caster rows run from 9 to 19 and hold texts such as "9th", "All" and "Zero-Level";
    // 8, 20 and 12.5 match none.
    QTest::newRow("9") << QByteArray("9") << QByteArray("4th 35 6 Zero-Level");
    QTest::newRow("12") << QByteArray("12") << QByteArray("6th 50 7 Zero-Level");
    QTest::newRow("18") << QByteArray("18") << QByteArray("9th 85 18 Zero-Level");
    QTest::newRow("19") << QByteArray("19") << QByteArray("9th 95 All Zero-Level");
    QTest::newRow("8 has no row") << QByteArray("8") << QByteArray("old old old old");
    QTest::newRow("20 has no row") << QByteArray("20") << QByteArray("old old old old");
    QTest::newRow("12.5 has no row") << QByteArray("12.5") << QByteArray("old old old old");
}

void RuleTablesTest::spellCasterRow() {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, row);
    // The trailing true makes rowAfter call applySpellCasterTable after the INL write.
    QCOMPARE(rowAfter(Field::INL, key, {Field::INML, Field::INCL, Field::INMS, Field::INII}, true),
             row);
}

void RuleTablesTest::overlappingRowsAllWriteAndTheLastWins() {
    RecordedSheet s;
    // 50.5 lies in two percentile bands, so STHP is written once for each.
    s.sheet.write(Field::STPD, "50.5");
    QCOMPARE(s.changesOf(Field::STHP), 2u);
    s.changes.clear();
    // INL 8.5 also writes INNL twice, and the text left is the later band's 2.
    s.sheet.write(Field::INL, "8.5");
    QCOMPARE(s.changesOf(Field::INNL), 2u);
    QCOMPARE(s.sheet.text(Field::INNL), std::string("2"));
}

void RuleTablesTest::lastTableToRunDecidesTheStrengthRow() {
    RecordedSheet s;
    s.sheet.write(Field::STG, "18");
    QCOMPARE(s.sheet.text(Field::STDA), std::string("2"));
    // STG 18 wrote STDA 2; STPD 100 overwrites it with 6 because both tables write the strength
    // columns.
    s.sheet.write(Field::STPD, "100");
    QCOMPARE(s.sheet.text(Field::STDA), std::string("6"));
    s.sheet.write(Field::STPD, "0"); // no row: the percentile row stays
    QCOMPARE(s.sheet.text(Field::STDA), std::string("6"));
    // Writing STG again makes the strength table the last to run, so 17's row, STDA 1, replaces
    // the percentile one.
    s.sheet.write(Field::STG, "17");
    QCOMPARE(s.sheet.text(Field::STDA), std::string("1"));
}

void RuleTablesTest::spellCasterTableFollowsNoField() {
    RecordedSheet s;
    s.sheet.write(Field::INL, "12");
    // The INL write alone leaves INML empty, since the spell-caster table has not run.
    QCOMPARE(s.sheet.text(Field::INML), std::string());
    applySpellCasterTable(s.sheet);
    QCOMPARE(s.sheet.text(Field::INML), std::string("6th"));
    // Once applied, the table's columns keep 12's row, 6th and 7, when INL changes to 13.
    s.sheet.write(Field::INL, "13");
    QCOMPARE(s.sheet.text(Field::INML), std::string("6th"));
    QCOMPARE(s.sheet.text(Field::INMS), std::string("7"));
}

QTEST_GUILESS_MAIN(RuleTablesTest)
#include "test_rule_tables.moc"
