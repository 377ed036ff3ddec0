// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet: initial texts, how a write reaches its rule and its listeners.
#include "sheet_fixture.h"

#include <QTest>
#include <string>
#include <utility>
#include <vector>

using namespace quillmere;

class SheetTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheInitialTexts_data();
    void startsWithTheInitialTexts();
    void fieldNamesLookUpBothWays();
    void writeRunsTheRuleBeforeReturning();
    void eachKeystrokeRunsTheRule();
    void unchangedWriteStillRefreshesTheRow();
    void unruledFieldsChangeNothingElse_data();
    void unruledFieldsChangeNothingElse();
    void textsAreStoredExactly_data();
    void textsAreStoredExactly();
    void replacedTextReleasesItsMemory();
    void removedListenerHearsNoMore();
    void listenersMayChangeTheListWhileTold();
};

void SheetTest::startsWithTheInitialTexts_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("strength empty") << Field::STG << QByteArray("");
    QTest::newRow("percentile empty") << Field::STPD << QByteArray("");
    QTest::newRow("languages empty") << Field::INNL << QByteArray("");
    QTest::newRow("race flag") << Field::RAFLG << QByteArray("0");
    QTest::newRow("class flag") << Field::CLFLG << QByteArray("0");
    QTest::newRow("class category") << Field::CLCAT << QByteArray("0");
    QTest::newRow("accepted race empty") << Field::PCRaceT << QByteArray("");
    QTest::newRow("race picker") << Field::PCRace << QByteArray("Select Race");
    QTest::newRow("class picker") << Field::PCClass << QByteArray("Select Class");
    QTest::newRow("hit points") << Field::PCHP << QByteArray("0");
    QTest::newRow("gold") << Field::Text1 << QByteArray("0");
}

void SheetTest::startsWithTheInitialTexts() {
    QFETCH(Field, field);
    QFETCH(QByteArray, text);
    RecordedSheet s;
    QCOMPARE(QByteArray::fromStdString(s.sheet.text(field)), text);
    QVERIFY(s.changes.empty());
}

void SheetTest::fieldNamesLookUpBothWays() {
    for (const auto& entry : fieldInfos) {
        QCOMPARE(fieldNamed(entry.name), entry.field);
        QCOMPARE(fieldName(entry.field), entry.name);
    }
    QVERIFY(!fieldNamed("stg"));
    QVERIFY(!fieldNamed(""));
}

void SheetTest::writeRunsTheRuleBeforeReturning() {
    RecordedSheet s;
    s.sheet.write(Field::STG, "12");
    QCOMPARE(s.sheet.text(Field::STMP), std::string("140"));
    // The key is reported first, then each derived field in the row's order.
    const std::vector<Field> expected{Field::STG,  Field::STHP, Field::STDA, Field::STWA,
                                      Field::STMP, Field::STOD, Field::STBL};
    QCOMPARE(s.changes, expected);
}

void SheetTest::eachKeystrokeRunsTheRule() {
    RecordedSheet s;
    s.sheet.write(Field::STG, "1");
    QCOMPARE(s.sheet.text(Field::STHP), std::string("-5"));
    s.sheet.write(Field::STG, "15");
    QCOMPARE(s.sheet.text(Field::STHP), std::string("0"));
    QCOMPARE(s.sheet.text(Field::STBL), std::string("7"));
    QCOMPARE(s.changesOf(Field::STHP), 2u);
}

void SheetTest::unchangedWriteStillRefreshesTheRow() {
    RecordedSheet s;
    s.sheet.write(Field::STG, "18");
    s.sheet.write(Field::STPD, "57");
    QCOMPARE(s.sheet.text(Field::STWA), std::string("160"));
    s.changes.clear();

    s.sheet.write(Field::STG, "18"); // the same text again
    QCOMPARE(s.changesOf(Field::STG), 1u);
    QCOMPARE(s.sheet.text(Field::STWA), std::string("110"));

    s.sheet.write(Field::CON, "17");
    s.sheet.write(Field::CNHP, "3");
    s.sheet.write(Field::CON, "17");
    QCOMPARE(s.sheet.text(Field::CNHP), std::string("2"));
}

void SheetTest::unruledFieldsChangeNothingElse_data() {
    QTest::addColumn<Field>("field");
    for (const Field field :
         {Field::WIS, Field::CHA, Field::COM, Field::PCRace, Field::CLFLG, Field::CLCAT,
          Field::STHP, Field::INNL, Field::PCHP, Field::PCName, Field::PCAlign, Field::HPFLG})
        QTest::newRow(fieldName(field).data()) << field;
}

void SheetTest::unruledFieldsChangeNothingElse() {
    QFETCH(Field, field);
    RecordedSheet s;
    s.sheet.write(field, "12");
    QCOMPARE(s.changes, std::vector<Field>{field});
}

void SheetTest::textsAreStoredExactly_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks kept") << QByteArray("  twelve  ");
    QTest::newRow("umlauts and emoji") << QByteArray("Zwerg \xc3\xa4\xc3\xb6 \xf0\x9f\x90\x89");
    QTest::newRow("embedded nul") << QByteArray("1\0002", 3);
    QTest::newRow("one megabyte") << QByteArray(1 << 20, '7');
}

void SheetTest::textsAreStoredExactly() {
    QFETCH(QByteArray, text);
    RecordedSheet s;
    s.sheet.write(Field::STG, text.toStdString());
    QCOMPARE(QByteArray::fromStdString(s.sheet.text(Field::STG)), text);
    QCOMPARE(s.sheet.text(Field::STHP), std::string()); // no row for any of them
}

void SheetTest::replacedTextReleasesItsMemory() {
    RecordedSheet s;
    s.sheet.write(Field::CON, std::string(1 << 20, '9'));
    s.sheet.write(Field::CON, "12");
    QVERIFY(s.sheet.text(Field::CON).capacity() < 1024);
}

void SheetTest::removedListenerHearsNoMore() {
    RecordedSheet s;
    int heard = 0;
    const Sheet::ListenerId id = s.sheet.addListener([&](Field) { ++heard; });
    s.sheet.write(Field::WIS, "9");
    s.sheet.removeListener(id);
    s.sheet.write(Field::WIS, "10");
    QCOMPARE(heard, 1);
    QCOMPARE(s.changesOf(Field::WIS), 2u); // the other listener is still there
}

// A view that opens or closes another view in answer to a change: listeners
// added and removed while a write (and the rule inside it) is telling them.
void SheetTest::listenersMayChangeTheListWhileTold() {
    RecordedSheet s;
    std::vector<Field> selfRemoving;
    std::vector<Field> removedByOther;
    std::vector<Field> added;
    Sheet::ListenerId selfId = 0;
    Sheet::ListenerId otherId = 0;
    bool grown = false;
    // Adds enough listeners on the first change that the list must move.
    s.sheet.addListener([&](Field) {
        if (std::exchange(grown, true))
            return;
        for (int i = 0; i < 64; ++i)
            s.sheet.addListener([&](Field field) { added.push_back(field); });
    });
    selfId = s.sheet.addListener([&](Field field) {
        selfRemoving.push_back(field);
        s.sheet.removeListener(selfId);
    });
    // Removes a listener that has not been told yet, in the middle of the
    // Strength rule's writes.
    s.sheet.addListener([&](Field field) {
        if (field == Field::STDA)
            s.sheet.removeListener(otherId);
    });
    otherId = s.sheet.addListener([&](Field field) { removedByOther.push_back(field); });

    s.sheet.write(Field::STG, "12");
    QCOMPARE(selfRemoving, std::vector<Field>{Field::STG});                  // told once, then gone
    QCOMPARE(removedByOther, (std::vector<Field>{Field::STG, Field::STHP})); // not of STDA on
    QCOMPARE(added.size(), 64u * 6); // not of the write that added them; of the six rule writes
    QCOMPARE(s.sheet.text(Field::STBL), std::string("4")); // the rule ran to its end

    added.clear();
    s.sheet.write(Field::WIS, "9");
    QCOMPARE(added.size(), 64u);
    QCOMPARE(selfRemoving.size(), 1u);
    QCOMPARE(removedByOther.size(), 2u);
    QCOMPARE(s.changesOf(Field::WIS), 1u); // the fixture's own listener is still there
}

QTEST_GUILESS_MAIN(SheetTest)
#include "test_sheet.moc"
