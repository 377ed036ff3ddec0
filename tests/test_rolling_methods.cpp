// SPDX-License-Identifier: GPL-3.0-or-later
// The six ways to roll the abilities: the dice each method rolls, in order
// or as a pool, and the arrangements the pool allows.
#include "steps/statistics_roll.h"
#include "steps_fixture.h"

#include <QTest>

using namespace quillmere;

// Registering RollingMethod and std::vector<int> as metatypes lets them be stored in QTest data
// columns and read back with QFETCH and QTEST.
Q_DECLARE_METATYPE(RollingMethod)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The scores of a roll as "total (dice, dropped in brackets)": "14 (6 [1] 5 3)".
QStringList scoresOf(const AbilityRoll& roll) {
    QStringList scores;
    // Each die is printed in rolled order, and only the die whose index equals dropped is
    // bracketed; when dropped holds no index, as under III, none is. The total is taken from the
    // roll rather than summed here, so "14 (6 [1] 5 3)" also checks that 6 + 5 + 3 leaves the
    // dropped 1 out.
    for (const ScoreRoll& score : roll.scores) {
        QStringList dice;
        for (std::size_t i = 0; i < score.dice.size(); ++i)
            dice << (score.dropped == i ? QStringLiteral("[%1]") : QStringLiteral("%1"))
                        .arg(score.dice[i]);
        scores << QStringLiteral("%1 (%2)").arg(score.total).arg(dice.join(' '));
    }
    return scores;
}

// Formats the six abilities the way the "abilities" columns expect, for example "3 18 9 9 15 9".
QString joined(const Abilities& abilities) {
    QStringList values;
    for (const int value : abilities)
        values << QString::number(value);
    return values.join(' ');
}

// Returns count copies of one face, so repeated(4, 3) gives {4, 4, 4}; most rows use it for the
// three Comeliness dice that end a script.
std::vector<int> repeated(int face, int count) {
    return std::vector<int>(static_cast<std::size_t>(count), face);
}

// Appends second to a copy of first, so a row can write a literal script followed by repeated(...)
// as one vector.
std::vector<int> operator+(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// Each private slot is a Qt test function, and each slot ending in _data supplies the rows that
// QTest runs through the slot of the same name.
class RollingMethodsTest : public QObject {
    Q_OBJECT

private slots:
    void inOrder_data();
    void inOrder();
    void pools_data();
    void pools();
    void arrangements_data();
    void arrangements();
    void acceptedArrangementIsWrittenAsARoll();
    void arrangedForAClass_data();
    void arrangedForAClass();
};

void RollingMethodsTest::inOrder_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QString>("abilities"); // STG DEX CON INL WIS CHA
    QTest::addColumn<QString>("comeliness");

    // Twenty-one faces, three per ability in STG to CHA order and three for Comeliness: 1+1+1 = 3,
    // 6+6+6 = 18, 2+3+4 = 9, 1+2+6 = 9, 5+5+5 = 15, 4+4+1 = 9, then 6+1+1 = 8.
    QTest::newRow("I: three dice each, in order")
        << RollingMethod::I
        << std::vector<int>{1, 1, 1, 6, 6, 6, 2, 3, 4, 1, 2, 6, 5, 5, 5, 4, 4, 1, 6, 1, 1}
        << "3 18 9 9 15 9"
        << "8";
    // Each ability's two 3d6 rolls come back to back, six dice per ability, and the higher total
    // is the one written; the last three dice give Comeliness 3+3+3 = 9.
    QTest::newRow("II: the better of two for each")
        << RollingMethod::II << std::vector<int>{1, 1, 1, 6, 6, 6, // 3 or 18
                                                 5, 5, 5, 2, 2, 2, // 15 or 6
                                                 4, 4, 4, 4, 4, 4, // 12 either way
                                                 1, 2, 3, 3, 2, 2, // 6 or 7
                                                 6, 6, 5, 6, 5, 6, // 17 or 17
                                                 2, 2, 2, 1, 1, 1, // 6 or 3
                                                 3, 3, 3}
        << "18 15 12 7 17 6"
        << "9";
}

void RollingMethodsTest::inOrder() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    RecordedSheet s;
    ScriptedRandom random;
    random.scriptFaces(faces);

    const RollOutcome outcome = rollStatistics(s.sheet, random, method);

    QTEST(abilitiesOf(s.sheet), "abilities");
    QTEST(QString::fromStdString(s.sheet.text(Field::COM)), "comeliness");
    // One reseed per roll and one draw per scripted face, so the method uses the whole script and
    // draws nothing beyond it.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, static_cast<int>(faces.size()));
    QCOMPARE(outcome.roll.method, method);
    QCOMPARE(outcome.roll.scores.size(), method == RollingMethod::II ? 12u : 6u);
    std::vector<int> rolled;
    for (const ScoreRoll& score : outcome.roll.scores)
        rolled.insert(rolled.end(), score.dice.begin(), score.dice.end());
    rolled.insert(rolled.end(), outcome.roll.comeliness.dice.begin(),
                  outcome.roll.comeliness.dice.end());
    QCOMPARE(rolled, faces); // every die kept, in the order rolled
}

void RollingMethodsTest::pools_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<std::vector<int>>("pointDice");

    // Totals stay in rolled order, 6, 15, 18, 3, 6, 9, with no die dropped; the three 4s after
    // them are Comeliness.
    QTest::newRow("III: six scores of 3d6")
        << RollingMethod::III
        << std::vector<int>{1, 2, 3, 4, 5, 6, 6, 6, 6, 1, 1, 1, 2, 2, 2, 3, 3, 3} + repeated(4, 3)
        << QStringList{"6 (1 2 3)", "15 (4 5 6)", "18 (6 6 6)",
                       "3 (1 1 1)", "6 (2 2 2)",  "9 (3 3 3)"}
        << std::vector<int>{};
    QTest::newRow("IV: twelve scores of 3d6")
        << RollingMethod::IV << repeated(5, 36) + repeated(4, 3)
        << QStringList(12, QStringLiteral("15 (5 5 5)")) << std::vector<int>{};
    // Four dice per score with only the lowest dropped; where several tie, the first of them goes,
    // so 2 2 2 2 brackets the first 2, and 5 5 1 6 totals 5+5+6 = 16. Comeliness still takes three
    // dice, here 2+2+2.
    QTest::newRow("V: the lowest of 4d6 dropped, the first of equals")
        << RollingMethod::V
        << std::vector<int>{6, 1, 5, 3, 2, 2, 2, 2, 6, 6, 6, 6,
                            1, 1, 1, 4, 3, 4, 5, 6, 5, 5, 1, 6} +
               repeated(2, 3)
        << QStringList{"14 (6 [1] 5 3)", "6 ([2] 2 2 2)",  "18 ([6] 6 6 6)",
                       "6 ([1] 1 1 4)",  "15 ([3] 4 5 6)", "16 (5 5 [1] 6)"}
        << std::vector<int>{};
    // VI rolls no scores: the seven dice land in pointDice in rolled order, and the three 3s after
    // them are Comeliness.
    QTest::newRow("VI: seven dice to share out")
        << RollingMethod::VI << std::vector<int>{6, 5, 4, 3, 2, 1, 6} + repeated(3, 3)
        << QStringList() << std::vector<int>{6, 5, 4, 3, 2, 1, 6};
}

void RollingMethodsTest::pools() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    RecordedSheet s;
    // Clearing the log first means the check below sees only writes made during rollForArranging.
    s.changes.clear();
    ScriptedRandom random;
    random.scriptFaces(faces);

    const AbilityRoll roll = rollForArranging(method, random);

    QVERIFY(s.changes.empty()); // nothing written until the player accepts
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, static_cast<int>(faces.size()));
    QTEST(scoresOf(roll), "scores");
    QTEST(roll.pointDice, "pointDice");
    QCOMPARE(roll.comeliness.dice.size(), 3u); // last, three dice as always
    // Holds only because every row ends with three equal faces, so Comeliness is the last face
    // times three.
    QCOMPARE(roll.comeliness.total, faces.back() * 3);
    // The rolled-order arrangement must be accepted for every method, including VI, whose roll has
    // no scores.
    QVERIFY(abilitiesOf(roll, inRolledOrder(roll))); // Return accepts at once
}

void RollingMethodsTest::arrangements_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<std::vector<int>>("placed"); // a score for each ability, or an ability for
                                                  // each die (-1: unused)
    QTest::addColumn<QString>("abilities");       // empty: no arrangement

    // Totals 6, 15, 18, 3, 6, 9 and Comeliness 12. Under III and IV placed[i] names the score for
    // ability i, so {2, 1, 5, 0, 4, 3} gives 18 15 9 6 6 3; reusing score 2 or leaving an ability
    // at -1 yields no arrangement.
    const std::vector<int> iii{1, 2, 3, 4, 5, 6, 6, 6, 6, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    QTest::newRow("III in rolled order")
        << RollingMethod::III << iii << std::vector<int>{0, 1, 2, 3, 4, 5} << "6 15 18 3 6 9";
    QTest::newRow("III rearranged")
        << RollingMethod::III << iii << std::vector<int>{2, 1, 5, 0, 4, 3} << "18 15 9 6 6 3";
    QTest::newRow("III with a score taken twice")
        << RollingMethod::III << iii << std::vector<int>{2, 2, 5, 0, 4, 3} << "";
    QTest::newRow("III with an ability left out")
        << RollingMethod::III << iii << std::vector<int>{2, -1, 5, 0, 4, 3} << "";

    std::vector<int> iv;
    // score % 6 + 1 cycles the faces 1 to 6, so the twelve totals run 3 to 18 twice; {5, 11, 4,
    // 10, 9, 3} picks 18, 18, 15, 15, 12, 12, and index 12 lies past the last score.
    for (int score = 0; score < 12; ++score)
        iv = iv + repeated(score % 6 + 1, 3); // 3, 6, 9, 12, 15, 18, twice over
    iv = iv + repeated(1, 3);
    QTest::newRow("IV keeps any six of twelve")
        << RollingMethod::IV << iv << std::vector<int>{5, 11, 4, 10, 9, 3} << "18 18 15 15 12 12";
    QTest::newRow("IV beyond the twelve")
        << RollingMethod::IV << iv << std::vector<int>{12, 11, 4, 10, 9, 3} << "";

    // Under VI placed[d] names the ability that takes die d. In these rows an ability given no die
    // is 8 and each die adds its face: dice 0 and 2 on STR give 8+6+4 = 18, while adding die 6 as
    // well would make 20 and is refused.
    const std::vector<int> vi = std::vector<int>{6, 5, 4, 3, 2, 1, 6} + repeated(1, 3);
    QTest::newRow("VI one die each, the last unused")
        << RollingMethod::VI << vi << std::vector<int>{0, 1, 2, 3, 4, 5, -1} << "14 13 12 11 10 9";
    QTest::newRow("VI two dice on one ability, up to 18")
        << RollingMethod::VI << vi << std::vector<int>{0, 1, 0, 3, 4, -1, -1} << "18 13 8 11 10 8";
    QTest::newRow("VI no ability above 18")
        << RollingMethod::VI << vi << std::vector<int>{0, 1, 2, 3, 4, 5, 0} << "";
    QTest::newRow("VI every die unused")
        << RollingMethod::VI << vi << std::vector<int>{-1, -1, -1, -1, -1, -1, -1} << "8 8 8 8 8 8";
}

void RollingMethodsTest::arrangements() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(std::vector<int>, placed);
    ScriptedRandom random;
    random.scriptFaces(faces);
    const AbilityRoll roll = rollForArranging(method, random);

    Arrangement arrangement;
    // Maps -1 to no index and any other number to that index, without a range check, so
    // out-of-range choices reach abilitiesOf.
    const auto index = [](int place) {
        return place < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(place));
    };
    // VI gets one entry per die in die order; the other methods get one entry per ability, and
    // every non-VI row lists exactly six.
    if (method == RollingMethod::VI)
        for (const int ability : placed)
            arrangement.abilityOfDie.push_back(index(ability));
    else
        for (std::size_t i = 0; i < placed.size(); ++i)
            arrangement.scoreOf[i] = index(placed[i]);

    const auto abilities = abilitiesOf(roll, arrangement);
    // A refused arrangement becomes an empty string, matching the rows whose expected abilities
    // are "".
    QTEST(abilities ? joined(*abilities) : QString(), "abilities");
}

// Accepting writes as a roll does: a new character first, then the six
// abilities in order, each refreshing its row, then Comeliness.
void RollingMethodsTest::acceptedArrangementIsWrittenAsARoll() {
    RecordedSheet s;
    // RAFLG and the class are set beforehand so the checks below can see the write reset them.
    s.sheet.write(Field::RAFLG, "1");
    s.sheet.write(Field::PCClass, "Mage");
    ScriptedRandom random;
    // Totals 18, 15, 12, 9, 6, 3 with Comeliness 6; scoreOf {5, 4, 3, 2, 1, 0} reverses them to 3
    // 6 9 12 15 18.
    random.scriptFaces(std::vector<int>{6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1} +
                       repeated(2, 3));
    const AbilityRoll roll = rollForArranging(RollingMethod::III, random);
    Arrangement arrangement;
    arrangement.scoreOf = {5, 4, 3, 2, 1, 0};
    // Cleared after the roll so the order checks see only the changes writeAbilities makes.
    s.changes.clear();

    const RollOutcome outcome = writeAbilities(s.sheet, roll, *abilitiesOf(roll, arrangement));

    QCOMPARE(abilitiesOf(s.sheet), QString("3 6 9 12 15 18"));
    QCOMPARE(s.sheet.text(Field::COM), std::string("6"));
    QCOMPARE(s.sheet.text(Field::RAFLG), std::string("0"));
    QCOMPARE(s.sheet.text(Field::PCClass), std::string("Select Class"));
    QCOMPARE(s.sheet.text(Field::STHP), std::string("-3")); // Strength 3's row
    QCOMPARE(outcome.rolled, (std::array<int, 7>{3, 6, 9, 12, 15, 18, 6}));
    // Position of a field's first change in the log; a field never written gives the log's size,
    // which places it after every recorded write.
    const auto firstWrite = [&](Field field) {
        return std::ranges::find(s.changes, field) - s.changes.begin();
    };
    QVERIFY(firstWrite(Field::RAFLG) < firstWrite(Field::STG));
    for (std::size_t i = 1; i < rolledAbilities.size(); ++i)
        QVERIFY(firstWrite(rolledAbilities[i - 1]) < firstWrite(rolledAbilities[i]));
}

// The highest scores to the class's prime requisites, then Constitution, then
// the abilities' order; under VI the largest dice first, none above 18.
void RollingMethodsTest::arrangedForAClass_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("scores"); // the pool's totals, or VI's seven dice
    QTest::addColumn<QString>("classEntry");
    QTest::addColumn<QString>("abilities"); // STR DEX CON INT WIS CHA
    // With 9 16 12 17 8 14, a Fighter gets 17 on STR, 16 on CON, then 14, 12, 9, 8 in ability
    // order; a Mage gets 17 on INT instead, and a Ranger's 17, 16, 14 land on STR, DEX and WIS
    // before CON.
    const std::vector<int> six{9, 16, 12, 17, 8, 14};
    QTest::newRow("fighter") << RollingMethod::III << six << "Fighter"
                             << "17 14 16 12 9 8";
    QTest::newRow("ranger") << RollingMethod::V << six << "Ranger"
                            << "17 16 12 9 14 8";
    QTest::newRow("paladin") << RollingMethod::III << six << "Paladin"
                             << "17 12 14 9 8 16";
    QTest::newRow("mage") << RollingMethod::III << six << "Mage"
                          << "14 12 16 17 9 8";
    QTest::newRow("thief") << RollingMethod::III << six << "Thief"
                           << "14 17 16 12 9 8";
    QTest::newRow("fighter/mage/thief") << RollingMethod::III << six << "Fighter/Mage/Thief"
                                        << "17 14 12 16 9 8";
    // Of the twelve totals the six highest, 18 17 16 14 12 11, are kept; the Cleric row puts 18 on
    // WIS and 17 on CON.
    QTest::newRow("IV keeps the six highest")
        << RollingMethod::IV << std::vector<int>{9, 16, 12, 17, 8, 14, 3, 18, 5, 10, 4, 11}
        << "Cleric"
        << "16 14 17 12 18 11";
    // The expected values fit each die, largest first (6 6 5 4 3 2 1), going to the first of STR,
    // CON, DEX that stays at or below 18 from a base of 8: STR takes 6 and 4, CON 6, 3 and 1, DEX
    // 5 and 2.
    QTest::newRow("VI: largest dice first, none above 18")
        << RollingMethod::VI << std::vector<int>{6, 3, 5, 4, 6, 2, 1} << "Fighter"
        << "18 15 18 8 8 8";
}

void RollingMethodsTest::arrangedForAClass() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, scores);
    QFETCH(QString, classEntry);
    QFETCH(QString, abilities);
    // Scores carry only totals, with no dice and nothing dropped, so arrangedFor is exercised on
    // totals alone.
    AbilityRoll roll;
    roll.method = method;
    if (method == RollingMethod::VI)
        roll.pointDice = scores;
    else
        for (const int total : scores)
            roll.scores.push_back({{}, std::nullopt, total});
    const Arrangement arrangement = arrangedFor(roll, classEntry.toStdString());
    const std::optional<Abilities> arranged = abilitiesOf(roll, arrangement);
    // The arrangement chosen for a class must itself pass the checks in abilitiesOf.
    QVERIFY(arranged);
    QCOMPARE(joined(*arranged), abilities);
}

// Generates main() without a GUI application; the .moc include compiles the Q_OBJECT class
// declared in this .cpp.
QTEST_GUILESS_MAIN(RollingMethodsTest)
#include "test_rolling_methods.moc"
