// SPDX-License-Identifier: GPL-3.0-or-later
// How well scores suit a class entry (the party's ranking) and the order they
// are arranged in for it.
#include "rules/prime_requisites.h"

#include <QTest>
#include <array>
#include <vector>

using namespace quillmere;

Q_DECLARE_METATYPE(std::vector<std::size_t>)

class ClassMinimumsTest : public QObject {
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void arrangingOrder_data();
    void arrangingOrder();
};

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
