// SPDX-License-Identifier: GPL-3.0-or-later
// The dice of a table code: the exact dice of known codes, names and
// attempts (worked out apart from the program, from the construction the
// README gives), no face favoured, and the same dice for the same code, name
// and attempt however often they are rolled.
#include "dice/table_code_dice.h"

#include <QTest>
#include <vector>

using namespace quillmere;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

std::vector<int> rolled(TableCodeDice& dice, const std::vector<int>& sides) {
    std::vector<int> faces;
    faces.reserve(sides.size());
    for (const int die : sides)
        faces.push_back(dice.roll(die));
    return faces;
}

const QString code = QStringLiteral("Wyvern's Rest");

} // namespace

class TableCodeDiceTest : public QObject {
    Q_OBJECT

private slots:
    void knownDice_data();
    void knownDice();
    void aDrawThatWouldFavourAFaceIsSetAside();
    void noFaceIsFavoured_data();
    void noFaceIsFavoured();
    void fingerprintKeepsTheCodeSecret();
};

void TableCodeDiceTest::knownDice_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<quint64>("attempt");
    QTest::addColumn<QString>("tableCode");
    QTest::addColumn<std::vector<int>>("sides");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QString>("method"); // bound into the dice; none as version 4 made them

    const std::vector<int> roll(21, 6); // the abilities by method I
    QTest::newRow("attempt 1") << " Ann " << quint64{1} << code << roll
                               << std::vector<int>{4, 5, 1, 1, 5, 3, 6, 1, 5, 4, 3,
                                                   6, 6, 6, 6, 1, 3, 3, 2, 5, 2}
                               << "";
    QTest::newRow("attempt 1, the name in another case")
        << "ANN" << quint64{1} << code << roll
        << std::vector<int>{4, 5, 1, 1, 5, 3, 6, 1, 5, 4, 3, 6, 6, 6, 6, 1, 3, 3, 2, 5, 2} << "";
    QTest::newRow("attempt 2") << "ann" << quint64{2} << code << roll
                               << std::vector<int>{2, 6, 5, 4, 2, 1, 6, 1, 5, 5, 1,
                                                   3, 5, 5, 2, 6, 6, 6, 4, 3, 1}
                               << "";
    QTest::newRow("another code") << "ann" << quint64{1} << QStringLiteral("another code") << roll
                                  << std::vector<int>{1, 6, 5, 4, 3, 3, 2, 1, 1, 5, 5,
                                                      5, 1, 1, 5, 1, 2, 3, 2, 4, 6}
                                  << "";
    QTest::newRow("dice of other sizes")
        << "ann" << quint64{1} << code << std::vector<int>{100, 10, 4, 4, 4, 4, 4}
        << std::vector<int>{92, 3, 1, 1, 3, 3, 4} << "";
    // Since version 5 the method is bound into the dice, and the name taken
    // in its compatibility form: another method is other dice.
    QTest::newRow("method I bound")
        << " Ann " << quint64{1} << code << roll
        << std::vector<int>{2, 6, 3, 6, 3, 6, 5, 1, 6, 1, 3, 5, 6, 3, 3, 4, 1, 4, 5, 6, 2} << "I";
    QTest::newRow("method III bound")
        << "Ann" << quint64{1} << code << roll
        << std::vector<int>{6, 4, 1, 4, 5, 2, 4, 3, 2, 6, 4, 6, 2, 2, 1, 6, 4, 6, 5, 2, 5} << "III";
    QTest::newRow("method V bound") << "Ann" << quint64{1} << code << std::vector<int>(27, 6)
                                    << std::vector<int>{1, 2, 3, 2, 3, 6, 2, 4, 5, 6, 3, 5, 1, 5,
                                                        5, 6, 6, 3, 5, 5, 2, 2, 6, 1, 3, 1, 3}
                                    << "V";
    QTest::newRow("method I bound, the name in full-width letters")
        << QStringLiteral("\uff21\uff4e\uff4e") << quint64{1} << code << roll
        << std::vector<int>{2, 6, 3, 6, 3, 6, 5, 1, 6, 1, 3, 5, 6, 3, 3, 4, 1, 4, 5, 6, 2} << "I";
    QTest::newRow("method I bound, attempt 2")
        << "ann" << quint64{2} << code << roll
        << std::vector<int>{4, 6, 4, 4, 6, 3, 1, 1, 1, 2, 1, 2, 3, 4, 2, 4, 6, 3, 5, 5, 2} << "I";
    QTest::newRow("method I bound, dice of other sizes")
        << "ann" << quint64{1} << code << std::vector<int>{100, 10, 4, 4, 4, 4, 4}
        << std::vector<int>{62, 10, 3, 2, 1, 4, 1} << "I";
}

void TableCodeDiceTest::knownDice() {
    QFETCH(QString, player);
    QFETCH(quint64, attempt);
    QFETCH(QString, tableCode);
    QFETCH(std::vector<int>, sides);
    QFETCH(QString, method);
    const auto bound = methodNamed(method.toStdString());
    TableCodeDice dice(tableCode, player, attempt, 0, bound);
    QTEST(rolled(dice, sides), "faces");
    QCOMPARE(dice.nextDraw(), sides.size()); // none set aside

    // A new sheet with the same code and name gets the very same dice; one
    // that goes on from a draw gets the dice from there.
    TableCodeDice again(tableCode, player, attempt, 0, bound);
    QTEST(rolled(again, sides), "faces");
    QFETCH(std::vector<int>, faces);
    TableCodeDice later(tableCode, player, attempt, 3, bound);
    QCOMPARE(later.roll(sides[3]), faces[3]);
}

// A die of 1,610,612,736 sides fits 2.67 times into 2^32, so a quarter of the
// draws would favour its lower faces: those (draws 2, 7, 8 and 9 here) are set
// aside and the next draw taken.
void TableCodeDiceTest::aDrawThatWouldFavourAFaceIsSetAside() {
    constexpr int sides = 1610612736;
    TableCodeDice dice(code, QStringLiteral("ann"), 1);
    QCOMPARE(rolled(dice, std::vector<int>(8, sides)),
             (std::vector<int>{1369737892, 1188233207, 1321193317, 1169843543, 544709595,
                               1042096704, 144412029, 236805318}));
    QCOMPARE(dice.nextDraw(), quint64{12});
}

void TableCodeDiceTest::noFaceIsFavoured_data() {
    QTest::addColumn<int>("sides");
    for (const int sides : {4, 6, 8, 10, 100})
        QTest::addRow("d%d", sides) << sides;
}

// With 3,000 rolls a face, each face's count lies within a fifth of its share
// (about 11 standard deviations), and the counts as a whole pass a
// chi-squared test at 0.1 %.
void TableCodeDiceTest::noFaceIsFavoured() {
    QFETCH(int, sides);
    constexpr int perFace = 3000;
    TableCodeDice dice(code, QStringLiteral("bias"), 7);
    std::vector<int> counts(static_cast<std::size_t>(sides) + 1);
    for (int i = 0; i < perFace * sides; ++i) {
        const int face = dice.roll(sides);
        QVERIFY(face >= 1 && face <= sides);
        ++counts[static_cast<std::size_t>(face)];
    }
    double chiSquared = 0;
    for (int face = 1; face <= sides; ++face) {
        const double off = counts[static_cast<std::size_t>(face)] - perFace;
        QVERIFY2(std::abs(off) < perFace / 5.0, qPrintable(QString::number(face)));
        chiSquared += off * off / perFace;
    }
    // The 99.9th percentile of chi-squared with sides - 1 degrees of freedom.
    const double limit = sides == 4    ? 16.27
                         : sides == 6  ? 20.52
                         : sides == 8  ? 24.32
                         : sides == 10 ? 27.88
                                       : 148.23;
    QVERIFY2(chiSquared < limit, qPrintable(QString::number(chiSquared)));
}

void TableCodeDiceTest::fingerprintKeepsTheCodeSecret() {
    QCOMPARE(tableCodeFingerprint(code), QStringLiteral("1395af547dd029d2"));
    QCOMPARE(tableCodeFingerprint(QStringLiteral("  Wyvern's Rest ")), tableCodeFingerprint(code));
    QVERIFY(tableCodeFingerprint(QStringLiteral("wyvern's rest")) != tableCodeFingerprint(code));
    QVERIFY(!tableCodeFingerprint(code).contains(QStringLiteral("Wyvern")));
}

QTEST_GUILESS_MAIN(TableCodeDiceTest)
#include "test_table_code_dice.moc"
