// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of field texts as numbers and the text forms of results.
#include "sheet/numbers.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

using namespace quillmere;
using namespace std::string_literals;

class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void strictReading_data();
    void strictReading();
    void lenientReading_data();
    void lenientReading();
    void numberText_data();
    void numberText();
    void numberTextRoundTrips_data();
    void numberTextRoundTrips();
    void hugeNumbersSaturate();
    void readingsIgnoreTheProcessLocale();
};

void NumbersTest::strictReading_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << QByteArray("12") << true << 12.0;
    QTest::newRow("negative") << QByteArray("-3") << true << -3.0;
    QTest::newRow("plus sign") << QByteArray("+16") << true << 16.0;
    QTest::newRow("fraction") << QByteArray("12.5") << true << 12.5;
    QTest::newRow("blanks around") << QByteArray(" 12 ") << true << 12.0;
    QTest::newRow("tabs around") << QByteArray("\t7\t") << true << 7.0;
    QTest::newRow("trailing point") << QByteArray("12.") << true << 12.0;
    QTest::newRow("leading point") << QByteArray(".5") << true << 0.5;
    QTest::newRow("negative leading point") << QByteArray("-.5") << true << -0.5;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7.0;
    QTest::newRow("minus zero") << QByteArray("-0") << true << 0.0;

    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("only blanks") << QByteArray("   ") << false << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << false << 0.0;
    QTest::newRow("lone plus") << QByteArray("+") << false << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << false << 0.0;
    QTest::newRow("sign and point") << QByteArray("-.") << false << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    QTest::newRow("trailing letters") << QByteArray("12abc") << false << 0.0;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0.0;
    QTest::newRow("blank after sign") << QByteArray("- 2") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("--2") << false << 0.0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x1A") << false << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
    QTest::newRow("thousands separator") << QByteArray("1,000") << false << 0.0;
    QTest::newRow("decimal comma") << QByteArray("12,5") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    QTest::newRow("arabic-indic digits") << QByteArray("\u0661\u0662") << false << 0.0;
    QTest::newRow("fullwidth digits") << QByteArray("\uff11\uff12") << false << 0.0;
    QTest::newRow("no-break space") << QByteArray("\u00a012") << false << 0.0;
    QTest::newRow("newline") << QByteArray("12\n") << false << 0.0;
}

void NumbersTest::strictReading() {
    QFETCH(QByteArray, text);
    QFETCH(bool, reads);
    QFETCH(double, value);
    const auto reading = quillmere::strictReading(text.toStdString());
    QCOMPARE(reading.has_value(), reads);
    if (reads)
        QCOMPARE(*reading, value);
}

void NumbersTest::lenientReading_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << QByteArray("14") << 14.0;
    QTest::newRow("trailing letters") << QByteArray("14abc") << 14.0;
    QTest::newRow("leading blanks") << QByteArray("  9 lives") << 9.0;
    QTest::newRow("negative fraction") << QByteArray("-2.5kg") << -2.5;
    QTest::newRow("plus sign") << QByteArray("+3") << 3.0;
    QTest::newRow("stops at exponent") << QByteArray("1e3") << 1.0;
    QTest::newRow("stops at comma") << QByteArray("12,5") << 12.0;
    QTest::newRow("stops at second point") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    QTest::newRow("point and letter") << QByteArray(".x") << 0.0;
    QTest::newRow("letter first") << QByteArray("x14") << 0.0;
}

void NumbersTest::lenientReading() {
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE(quillmere::lenientReading(text.toStdString()), value);
}

void NumbersTest::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("whole") << 17.0 << QByteArray("17");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("minus zero") << -0.0 << QByteArray("0");
    QTest::newRow("negative whole") << -1.0 << QByteArray("-1");
    QTest::newRow("half") << 13.5 << QByteArray("13.5");
    QTest::newRow("negative fraction") << -0.25 << QByteArray("-0.25");
    QTest::newRow("tenth") << 0.1 << QByteArray("0.1");
    QTest::newRow("large whole") << 1e20 << QByteArray("100000000000000000000");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QByteArray("0");
}

void NumbersTest::numberText() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(quillmere::numberText(value)), text);
}

void NumbersTest::numberTextRoundTrips_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("most negative double") << -std::numeric_limits<double>::max();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("two to the 60") << std::ldexp(1.0, 60);
    QTest::newRow("just above one") << std::nextafter(1.0, 2.0);
}

void NumbersTest::numberTextRoundTrips() {
    QFETCH(double, value);
    const std::string text = quillmere::numberText(value);
    QVERIFY2(text.find_first_of("eEin") == std::string::npos, text.c_str());
    const auto reading = quillmere::strictReading(text);
    QVERIFY2(reading.has_value(), text.c_str());
    QCOMPARE(*reading, value);
}

void NumbersTest::hugeNumbersSaturate() {
    // A field can hold any text, including a number no double can hold.
    const std::string nines(400, '9');
    constexpr double largest = std::numeric_limits<double>::max();
    QCOMPARE(quillmere::lenientReading(nines + "abc"), largest);
    QCOMPARE(quillmere::lenientReading("-" + nines), -largest);
    QCOMPARE(quillmere::strictReading(nines), largest);
    QCOMPARE(quillmere::strictReading("0." + std::string(400, '0') + "1"), 0.0);

    // A racial adjustment of such a field writes a finite, readable number.
    const std::string adjusted = quillmere::numberText(quillmere::lenientReading(nines) + 1);
    QVERIFY(adjusted.find("inf") == std::string::npos);
    QCOMPARE(quillmere::strictReading(adjusted), largest);
    QCOMPARE(
        quillmere::strictReading(quillmere::numberText(std::numeric_limits<double>::infinity())),
        largest);
}

void NumbersTest::readingsIgnoreTheProcessLocale() {
    // Qt programs adopt the user's locale; German writes 12,5 for twelve and a half.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"),
             "the de_DE.UTF-8 locale is missing: run scripts/install-deps");
    const std::locale previousGlobal = std::locale::global(std::locale(""));

    const auto half = quillmere::strictReading("12.5");
    const bool commaRejected = !quillmere::strictReading("12,5").has_value();
    const double lenient = quillmere::lenientReading("2.75x");
    const std::string text = quillmere::numberText(13.5);
    const std::string thousands = quillmere::numberText(1234567.0);

    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());

    QCOMPARE(half, 12.5);
    QVERIFY(commaRejected);
    QCOMPARE(lenient, 2.75);
    QCOMPARE(text, "13.5"s);
    QCOMPARE(thousands, "1234567"s);
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
