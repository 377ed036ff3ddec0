// SPDX-License-Identifier: GPL-3.0-or-later
// The alignments each class allows, and why a class refuses one.
#include "rules/alignment_table.h"

#include <QStringList>
#include <QTest>

using namespace quillmere;

namespace {

QStringList named(Alignments set) {
    QStringList names;
    for (std::size_t i = 0; i < alignmentList.size(); ++i)
        if (set & (1u << i))
            names << QString::fromUtf8(alignmentList[i]);
    return names;
}

const QStringList all{"Lawful Good",    "Neutral Good", "Chaotic Good",
                      "Lawful Neutral", "True Neutral", "Chaotic Neutral",
                      "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};

} // namespace

class AlignmentsTest : public QObject {
    Q_OBJECT

private slots:
    void allowed_data();
    void allowed();
    void refusal_data();
    void refusal();
};

void AlignmentsTest::allowed_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("allowed");

    QTest::newRow("paladin") << "Paladin" << QStringList{"Lawful Good"};
    QTest::newRow("ranger") << "Ranger"
                            << QStringList{"Lawful Good", "Neutral Good", "Chaotic Good"};
    QTest::newRow("druid") << "Druid" << QStringList{"True Neutral"};
    QTest::newRow("bard") << "Bard"
                          << QStringList{"Neutral Good", "Lawful Neutral", "True Neutral",
                                         "Chaotic Neutral", "Neutral Evil"};
    QTest::newRow("thief") << "Thief" << all.mid(1);
    for (const char* free : {"Fighter", "Mage", "Illusionist", "Cleric"})
        QTest::newRow(free) << free << all;
    QTest::newRow("cleric/ranger: the ranger's")
        << "Cleric/Ranger" << QStringList{"Lawful Good", "Neutral Good", "Chaotic Good"};
    QTest::newRow("fighter/thief: the thief's") << "Fighter/Thief" << all.mid(1);
    QTest::newRow("fighter/mage/cleric: any") << "Fighter/Mage/Cleric" << all;
    QTest::newRow("no class: any") << "Select Class" << all;
    QTest::newRow("typed text: any") << "paladin" << all;
    QTest::newRow("padded text: the class it names") << "Paladin " << QStringList{"Lawful Good"};
}

void AlignmentsTest::allowed() {
    QFETCH(QString, chosen);
    QTEST(named(allowedAlignments(chosen.toStdString())), "allowed");
}

void AlignmentsTest::refusal_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("reason"); // empty: allowed

    QTest::newRow("paladin, lawful good") << "Paladin"
                                          << "Lawful Good"
                                          << "";
    QTest::newRow("paladin, neutral good") << "Paladin"
                                           << "Neutral Good"
                                           << "Paladins must be Lawful Good.";
    QTest::newRow("ranger, lawful evil")
        << "Ranger"
        << "Lawful Evil"
        << "Rangers must be good: Lawful Good, Neutral Good or Chaotic Good.";
    QTest::newRow("druid, chaotic neutral") << "Druid"
                                            << "Chaotic Neutral"
                                            << "Druids must be True Neutral.";
    QTest::newRow("bard, lawful good")
        << "Bard"
        << "Lawful Good"
        << "Bards must be neutral: Neutral Good, Lawful Neutral, True Neutral, Chaotic Neutral or "
           "Neutral Evil.";
    QTest::newRow("bard, neutral evil") << "Bard"
                                        << "Neutral Evil"
                                        << "";
    QTest::newRow("thief, lawful good") << "Thief"
                                        << "Lawful Good"
                                        << "Thieves cannot be Lawful Good.";
    QTest::newRow("illusionist/thief, lawful good") << "Illusionist/Thief"
                                                    << "Lawful Good"
                                                    << "Thieves cannot be Lawful Good.";
    QTest::newRow("cleric/ranger, chaotic evil")
        << "Cleric/Ranger"
        << "Chaotic Evil"
        << "Rangers must be good: Lawful Good, Neutral Good or Chaotic Good.";
    QTest::newRow("fighter, chaotic evil") << "Fighter"
                                           << "Chaotic Evil"
                                           << "";
    QTest::newRow("the prompt is no alignment") << "Paladin"
                                                << "Select Alignment"
                                                << "";
    QTest::newRow("no class") << "Select Class"
                              << "Chaotic Evil"
                              << "";
}

void AlignmentsTest::refusal() {
    QFETCH(QString, chosen);
    QFETCH(QString, alignment);
    const auto reason = alignmentRefusal(chosen.toStdString(), alignment.toStdString());
    QTEST(reason ? QString::fromUtf8(*reason) : QString(), "reason");
}

QTEST_GUILESS_MAIN(AlignmentsTest)
#include "test_alignments.moc"
