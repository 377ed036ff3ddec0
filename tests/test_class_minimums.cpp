// SPDX-License-Identifier: GPL-3.0-or-later
// Every class's published ability minimums, alone and among several classes,
// a class read as the picker names it, and how well scores suit a class entry
// (the party's ranking) and the order they are arranged in for it.
#include "rules/class_table.h"
#include "rules/prime_requisites.h"
#include "sheet_fixture.h"
#include "steps_fixture.h"

#include <QTest>
#include <array>
#include <vector>

using namespace quillmere;

Q_DECLARE_METATYPE(std::vector<std::size_t>)

class ClassMinimumsTest : public QObject {
    Q_OBJECT

private slots:
    void minimums_data();
    void minimums();
    void ranking_data();
    void ranking();
    void arrangingOrder_data();
    void arrangingOrder();
};

// The published scores (not the table's bounds), at and just below each.
void ClassMinimumsTest::minimums_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("abilities"); // STG DEX CON INL WIS CHA
    QTest::addColumn<QString>("missed");    // the abilities short

    const auto row = [](const char* name, const char* entry, const char* abilities,
                        const char* missed) {
        QTest::newRow(name) << entry << abilities << missed;
    };
    row("fighter met", "Fighter", "9 3 3 3 3 3", "");
    row("fighter unmet", "Fighter", "8 3 3 3 3 3", "STG");
    row("paladin met", "Paladin", "12 3 9 3 13 17", "");
    row("paladin: Charisma 16", "Paladin", "12 3 9 3 13 16", "CHA");
    row("paladin unmet", "Paladin", "11 3 8 3 12 17", "STG CON WIS");
    row("ranger met", "Ranger", "13 13 14 3 14 3", "");
    row("ranger unmet", "Ranger", "12 12 13 3 13 3", "STG DEX CON WIS");
    row("cleric met", "Cleric", "3 3 3 3 9 3", "");
    row("cleric unmet", "Cleric", "3 3 3 3 8 3", "WIS");
    row("druid met", "Druid", "3 3 3 3 12 15", "");
    row("druid unmet", "Druid", "3 3 3 3 11 14", "WIS CHA");
    row("mage met", "Mage", "3 3 3 9 3 3", "");
    row("mage unmet", "Mage", "3 3 3 8 3 3", "INL");
    row("illusionist met", "Illusionist", "3 16 3 9 3 3", "");
    row("illusionist unmet", "Illusionist", "3 15 3 8 3 3", "DEX INL");
    row("thief met", "Thief", "3 9 3 3 3 3", "");
    row("thief unmet", "Thief", "3 8 3 3 3 3", "DEX");
    row("bard met", "Bard", "3 12 3 13 3 15", "");
    row("bard unmet", "Bard", "3 11 3 12 3 14", "DEX INL CHA");
    row("bard, Charisma 8 and Dexterity 9", "Bard", "3 9 3 13 3 8", "DEX CHA");
    row("fighter/mage met", "Fighter/Mage", "9 3 3 9 3 3", "");
    row("fighter/mage: the mage's", "Fighter/Mage", "9 3 3 8 3 3", "INL");
    row("fighter/mage: the fighter's", "Fighter/Mage", "8 3 3 9 3 3", "STG");
    row("cleric/ranger met", "Cleric/Ranger", "13 13 14 3 14 3", "");
    row("cleric/ranger: the ranger's Wisdom", "Cleric/Ranger", "13 13 14 3 13 3", "WIS");
    row("fighter/mage/thief met", "Fighter/Mage/Thief", "9 9 3 9 3 3", "");
    row("fighter/mage/thief: the thief's", "Fighter/Mage/Thief", "9 8 3 9 3 3", "DEX");
    row("cleric/illusionist met", "Cleric/Illusionist", "3 16 3 9 9 3", "");
    row("cleric/illusionist: the cleric's", "Cleric/Illusionist", "3 16 3 9 8 3", "WIS");
    row("fighter/mage/cleric unmet", "Fighter/Mage/Cleric", "8 3 3 8 8 3", "STG INL WIS");
    row("padded bard", "Bard ", "3 9 3 13 3 8", "DEX CHA");
    row("padded fighter/mage", " Fighter/Mage", "9 3 3 8 3 3", "INL");
    row("no class: nothing to meet", "Wizard", "3 3 3 3 3 3", "");
}

void ClassMinimumsTest::minimums() {
    QFETCH(QString, entry);
    QFETCH(QString, abilities);
    QFETCH(QString, missed);
    RecordedSheet s;
    setAbilities(s.sheet, abilities);
    const Requirements requirements = classRequirements(entry.toStdString());
    QStringList short_;
    for (const Shortfall& shortfall : shortfalls(s.sheet, requirements))
        short_ << QString::fromUtf8(info(shortfall.minimum.ability).name);
    QStringList expected = missed.split(' ', Qt::SkipEmptyParts);
    // Whatever order the table lists them in.
    short_.sort();
    expected.sort();
    QCOMPARE(short_, expected);
    QCOMPARE(meets(s.sheet, requirements), missed.isEmpty());
}

// The mean of the entry's prime requisites, each counted once and
// Constitution never among them.
void ClassMinimumsTest::ranking_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("scores"); // STG DEX CON INL WIS CHA
    QTest::addColumn<double>("mean");
    QTest::newRow("fighter") << "Fighter"
                             << "15 3 18 3 3 3" << 15.0;
    QTest::newRow("paladin") << "Paladin"
                             << "12 3 18 3 13 17" << 14.5;
    QTest::newRow("cleric/ranger: Wisdom once, no Constitution") << "Cleric/Ranger"
                                                                 << "12 14 3 3 16 3" << 14.0;
    QTest::newRow("fighter/cleric") << "Fighter/Cleric"
                                    << "15 3 18 3 9 3" << 12.0;
    QTest::newRow("fighter/mage/thief") << "Fighter/Mage/Thief"
                                        << "9 12 18 15 3 3" << 12.0;
    QTest::newRow("padded druid") << " Druid"
                                  << "3 3 18 3 12 16" << 14.0;
    QTest::newRow("no class") << "Wizard"
                              << "18 18 18 18 18 18" << 0.0;
}

void ClassMinimumsTest::ranking() {
    QFETCH(QString, entry);
    QFETCH(QString, scores);
    std::array<int, abilityCount> values{};
    const QStringList texts = scores.split(' ');
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = texts[static_cast<qsizetype>(i)].toInt();
    QTEST(primeRequisiteMean(values, entry.toStdString()), "mean");
}

void ClassMinimumsTest::arrangingOrder_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<std::vector<std::size_t>>("order"); // 0 Strength to 5 Charisma
    QTest::newRow("fighter") << "Fighter" << std::vector<std::size_t>{0, 2, 1, 3, 4, 5};
    QTest::newRow("cleric/ranger: each once")
        << "Cleric/Ranger" << std::vector<std::size_t>{4, 0, 1, 2, 3, 5};
    QTest::newRow("paladin") << "Paladin" << std::vector<std::size_t>{0, 5, 2, 1, 3, 4};
    QTest::newRow("padded bard") << "Bard " << std::vector<std::size_t>{1, 5, 2, 0, 3, 4};
}

void ClassMinimumsTest::arrangingOrder() {
    QFETCH(QString, entry);
    QTEST(arrangingOrderFor(entry.toStdString()), "order");
}

QTEST_GUILESS_MAIN(ClassMinimumsTest)
#include "test_class_minimums.moc"
