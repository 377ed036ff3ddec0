// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangement of a roll by method III to VI while the player makes it,
// with no window: scores given and swapped, dice placed, stepped over and
// refused above 18 or left unused, the arrangement a class wants, what the
// arrangement qualifies for, and why an arrangement is not one the player
// could have made.
#include "arranging_rolls.h"
#include "scripted_random.h"
#include "session/arrangement_model.h"
#include "session/character_session.h"
#include "sheet/sheet.h"

#include <QTest>
#include <optional>
#include <vector>

using namespace quillmere;
using namespace arranging;
using Reason = ArrangementRefusal::Reason;
using Refusal = std::optional<ArrangementRefusal>;

Q_DECLARE_METATYPE(RollingMethod)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Refusal)

namespace quillmere {

// A refusal as a failed comparison prints it.
char* toString(const Refusal& refusal) {
    if (!refusal)
        return qstrdup("none");
    return qstrdup(QStringLiteral("reason %1, ability %2, other %3, score %4, die %5, count %6, "
                                  "expected %7, total %8, bound %9")
                       .arg(static_cast<int>(refusal->reason))
                       .arg(refusal->ability)
                       .arg(refusal->other)
                       .arg(refusal->score)
                       .arg(refusal->die)
                       .arg(refusal->count)
                       .arg(refusal->expected)
                       .arg(refusal->total)
                       .arg(refusal->bound)
                       .toUtf8()
                       .constData());
}

} // namespace quillmere

namespace {

// "3 -" as places: 3, then none.
std::vector<std::optional<std::size_t>> placesIn(const QString& text) {
    std::vector<std::optional<std::size_t>> places;
    for (const QString& place : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        places.push_back(place == QLatin1String("-")
                             ? std::nullopt
                             : std::optional(static_cast<std::size_t>(place.toUInt())));
    return places;
}

std::optional<std::size_t> placeIn(const QString& text) {
    return placesIn(text).front();
}

// The entries of the pool the arrangement leaves without an ability.
QList<int> leftOut(const ArrangementModel& model) {
    QList<int> out;
    for (std::size_t entry = 0; entry < model.entryCount(); ++entry)
        if (!model.holderOf(entry))
            out << static_cast<int>(entry);
    return out;
}

} // namespace

class ArrangementModelTest : public QObject {
    Q_OBJECT

private slots:
    void scoresGoWhereGiven_data();
    void scoresGoWhereGiven();
    void diceGoWhereTheyMay_data();
    void diceGoWhereTheyMay();
    void arrangesForAClass_data();
    void arrangesForAClass();
    void theSessionTakesTheArrangement();
    void showsTheMinimumsMet_data();
    void showsTheMinimumsMet();
    void refusesWhatThePlayerCouldNotMake_data();
    void refusesWhatThePlayerCouldNotMake();
};

void ArrangementModelTest::scoresGoWhereGiven_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    // "give A S": ability A takes score S; "try A S": tried from A's list;
    // "end": the trying ends.
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<int>("previous");    // of the last move; -1 for none
    QTest::addColumn<int>("swappedWith"); // of the last move; -1 for none
    QTest::addColumn<QList<int>>("notKept");

    const auto III = RollingMethod::III;
    const auto IV = RollingMethod::IV;
    QTest::newRow("III: a score swaps with the ability that had it")
        << III << threeScores << QStringList{"give 0 3"} << "6 9 14 17 12 10" << 0 << 3
        << QList<int>{};
    QTest::newRow("III: an ability's own score changes nothing")
        << III << threeScores << QStringList{"give 0 0"} << "17 9 14 6 12 10" << 0 << -1
        << QList<int>{};
    QTest::newRow("III: swapped back") << III << threeScores << QStringList{"give 0 3", "give 3 3"}
                                       << "17 9 14 6 12 10" << 0 << 0 << QList<int>{};
    QTest::newRow("IV: a score not kept takes the place of one, which is then not kept")
        << IV << fourScores << QStringList{"give 4 6"} << "17 9 14 6 18 10" << 4 << -1
        << QList<int>{4, 7, 8, 9, 10, 11};
    QTest::newRow("IV: the score that left is kept again elsewhere")
        << IV << fourScores << QStringList{"give 4 6", "give 0 4"} << "12 9 14 6 18 10" << 0 << -1
        << QList<int>{0, 7, 8, 9, 10, 11};
    QTest::newRow("V: a score with a dropped die swaps as any other")
        << RollingMethod::V << fiveScores << QStringList{"give 5 4"} << "15 12 15 9 9 18" << 5 << 4
        << QList<int>{};
    QTest::newRow("III: trying down a list swaps only the last tried")
        << III << threeScores << QStringList{"try 0 1", "try 0 2", "try 0 3"} << "6 9 14 17 12 10"
        << 0 << 3 << QList<int>{};
    QTest::newRow("III: trying back to the start leaves all as it was")
        << III << threeScores << QStringList{"try 0 1", "try 0 2", "try 0 0"} << "17 9 14 6 12 10"
        << 0 << -1 << QList<int>{};
    QTest::newRow("III: a list left and come back to starts from what it left")
        << III << threeScores << QStringList{"try 0 1", "end", "try 0 2"} << "14 17 9 6 12 10" << 1
        << 2 << QList<int>{};
    QTest::newRow("III: another list's trying starts from the last tried")
        << III << threeScores << QStringList{"try 0 1", "try 4 5"} << "9 17 14 6 10 12" << 4 << 5
        << QList<int>{};
    QTest::newRow("IV: a score given ends the trying")
        << IV << fourScores << QStringList{"try 0 6", "give 1 7", "try 0 11"} << "7 3 14 6 12 10"
        << 6 << -1 << QList<int>{0, 1, 6, 8, 9, 10};
}

void ArrangementModelTest::scoresGoWhereGiven() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QStringList, moves);
    QFETCH(int, previous);
    QFETCH(int, swappedWith);
    ArrangementModel model(rolled(method, faces));

    std::optional<ScoreGiven> last;
    for (const QString& move : moves) {
        const QStringList words = move.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("end")) {
            model.endTrial();
            continue;
        }
        const auto ability = static_cast<std::size_t>(words[1].toUInt());
        const auto score = static_cast<std::size_t>(words[2].toUInt());
        last = words[0] == QLatin1String("give") ? model.giveScore(ability, score)
                                                 : model.tryScore(ability, score);
        QCOMPARE(last->ability, ability);
        QCOMPARE(last->score, score);
        QCOMPARE(model.holderOf(score), std::optional(ability));
    }

    QTEST(joined(model.abilities()), "abilities");
    QTEST(joined(model.totals()), "abilities");
    QCOMPARE(last->previous, placeIn(previous < 0 ? "-" : QString::number(previous)));
    QCOMPARE(last->swappedWith, placeIn(swappedWith < 0 ? "-" : QString::number(swappedWith)));
    QTEST(leftOut(model), "notKept");
    QCOMPARE(refusalOf(model.roll(), model.arrangement()), Refusal());
}

void ArrangementModelTest::diceGoWhereTheyMay_data() {
    // "place D A": die D to ability A (- for unused); "step D 1": die D down
    // its list (-1 up). Method VI rolls sixDice: 6 5 4 3 2 1, and a 6 unused.
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<Refusal>("refusal");       // of the last move
    QTest::addColumn<QList<int>>("passedOver"); // by the last move, a step
    QTest::addColumn<bool>("placed");           // the last move placed the die
    QTest::addColumn<QList<int>>("unused");
    QTest::addColumn<QString>("onCharisma"); // the dice on Charisma

    QTest::newRow("the unused die added to Charisma as a second die")
        << QStringList{"place 6 5"} << "14 13 12 11 10 15" << Refusal() << QList<int>{} << true
        << QList<int>{} << "1 6";
    QTest::newRow("a die left unused")
        << QStringList{"place 5 -"} << "14 13 12 11 10 8" << Refusal() << QList<int>{} << true
        << QList<int>{5, 6} << "";
    QTest::newRow("every die left unused: every ability 8")
        << QStringList{"place 0 -", "place 1 -", "place 2 -", "place 3 -", "place 4 -", "place 5 -"}
        << "8 8 8 8 8 8" << Refusal() << QList<int>{} << true << QList<int>{0, 1, 2, 3, 4, 5, 6}
        << "";
    QTest::newRow("two dice on Strength up to 18")
        << QStringList{"place 2 0"} << "18 13 8 11 10 9" << Refusal() << QList<int>{} << true
        << QList<int>{6} << "1";
    QTest::newRow("a die that would take Strength above 18 is refused")
        << QStringList{"place 1 0"} << "14 13 12 11 10 9"
        << Refusal(ArrangementRefusal{
               .reason = Reason::AboveCap, .ability = 0, .die = 1, .total = 19, .bound = 18})
        << QList<int>{} << false << QList<int>{6} << "1";
    QTest::newRow("a die refused names itself, not the dice already there")
        << QStringList{"place 0 -", "place 6 0", "place 2 0", "place 0 0"} << "18 13 8 11 10 9"
        << Refusal(ArrangementRefusal{
               .reason = Reason::AboveCap, .ability = 0, .die = 0, .total = 24, .bound = 18})
        << QList<int>{} << false << QList<int>{0} << "1";
    QTest::newRow("a step down passes over an ability it would take above 18")
        << QStringList{"step 0 1"} << "8 13 18 11 10 9" << Refusal() << QList<int>{1} << true
        << QList<int>{6} << "1";
    QTest::newRow("a step up from unused")
        << QStringList{"step 6 -1"} << "14 13 12 11 10 15" << Refusal() << QList<int>{} << true
        << QList<int>{} << "1 6";
    QTest::newRow("a step down to unused")
        << QStringList{"step 5 1"} << "14 13 12 11 10 8" << Refusal() << QList<int>{} << true
        << QList<int>{5, 6} << "";
    QTest::newRow("a step up with nowhere to go names what it passed over")
        << QStringList{"place 2 0", "step 1 -1"} << "18 13 8 11 10 9" << Refusal() << QList<int>{0}
        << false << QList<int>{6} << "1";
    QTest::newRow("a step down from unused goes nowhere")
        << QStringList{"step 6 1"} << "14 13 12 11 10 9" << Refusal() << QList<int>{} << false
        << QList<int>{6} << "1";
}

void ArrangementModelTest::diceGoWhereTheyMay() {
    QFETCH(QStringList, moves);
    QFETCH(QList<int>, passedOver);
    QFETCH(bool, placed);
    ArrangementModel model(rolled(RollingMethod::VI, sixDice));
    QVERIFY(model.dice());

    std::optional<DiePlaced> last;
    QList<int> passed;
    for (const QString& move : moves) {
        const QStringList words = move.split(QLatin1Char(' '));
        const auto die = static_cast<std::size_t>(words[1].toUInt());
        if (words[0] == QLatin1String("place")) {
            last = model.placeDie(die, placeIn(words[2]));
            passed.clear();
            continue;
        }
        const DieStepped stepped = model.stepDie(die, words[2].toInt());
        last = stepped.placed;
        passed = QList<int>(stepped.passedOver.begin(), stepped.passedOver.end());
    }

    QTEST(joined(model.abilities()), "abilities");
    QTEST(joined(model.totals()), "abilities");
    QCOMPARE(last.has_value() && !last->refusal, placed);
    QTEST(last ? last->refusal : Refusal(), "refusal");
    QCOMPARE(passed, passedOver);
    QTEST(leftOut(model), "unused");
    QStringList onCharisma;
    for (const int die : model.diceOn(5))
        onCharisma << QString::number(die);
    QTEST(onCharisma.join(QLatin1Char(' ')), "onCharisma");
    // What the model holds is always an arrangement the player may make.
    QCOMPARE(refusalOf(model.roll(), model.arrangement()), Refusal());
}

void ArrangementModelTest::arrangesForAClass_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("abilities");
    QTest::addColumn<QString>("thenGive"); // "A S": every score can still be moved

    QTest::newRow("III for a Fighter: Strength, then Constitution, then in order")
        << RollingMethod::III << threeScores << "Fighter"
        << "17 12 14 10 9 6"
        << "1 5";
    QTest::newRow("IV for a Mage: the six highest of twelve")
        << RollingMethod::IV << fourScores << "Mage"
        << "15 14 17 18 12 11"
        << "";
    QTest::newRow("V for a Paladin: Strength, then Charisma")
        << RollingMethod::V << fiveScores << "Paladin"
        << "18 12 15 9 9 15"
        << "";
    QTest::newRow("V for a Fighter/Mage/Thief: all three prime requisites")
        << RollingMethod::V << fiveScores << "Fighter/Mage/Thief"
        << "18 15 12 15 9 9"
        << "";
    QTest::newRow("VI for a Thief: the largest dice to Dexterity up to 18")
        << RollingMethod::VI << sixDice << "Thief"
        << "15 18 18 8 8 8"
        << "";
}

void ArrangementModelTest::arrangesForAClass() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QString, entry);
    QFETCH(QString, thenGive);
    ArrangementModel model(rolled(method, faces));

    model.arrangeFor(entry.toStdString());

    QTEST(joined(model.abilities()), "abilities");
    QCOMPARE(refusalOf(model.roll(), model.arrangement()), Refusal());
    if (!thenGive.isEmpty()) {
        const QStringList words = thenGive.split(QLatin1Char(' '));
        model.giveScore(words[0].toUInt(), words[1].toUInt());
        QCOMPARE(model.holderOf(words[1].toUInt()), std::optional<std::size_t>(words[0].toUInt()));
    }
}

// The arrangement made in the model is what the session writes on the sheet.
void ArrangementModelTest::theSessionTakesTheArrangement() {
    Sheet sheet;
    ScriptedRandom clock;
    clock.scriptFaces(fiveScores);
    CharacterSession session(sheet, clock);
    PlayerAnswers answers;
    answers.arrange = [](const AbilityRoll& roll) {
        ArrangementModel model(roll);
        model.arrangeFor("Mage");
        model.giveScore(5, 0); // Charisma takes the first 15, from Constitution
        return std::optional(model.arrangement());
    };

    const StepResult result = session.run(Step::GenerateStatistics, {RollingMethod::V}, answers);

    QVERIFY(std::holds_alternative<RollOutcome>(result.outcome));
    QStringList written;
    for (const Field ability : rolledAbilities)
        written << QString::fromStdString(sheet.text(ability));
    QCOMPARE(written.join(QLatin1Char(' ')), QStringLiteral("15 12 9 18 9 15 9"));
}

void ArrangementModelTest::showsTheMinimumsMet_data() {
    QTest::addColumn<QList<int>>("scores"); // rolled by method III, Strength to Charisma
    QTest::addColumn<QString>("races");
    QTest::addColumn<QString>("humanClasses"); // Humans take one class each

    QTest::newRow("every race and every class")
        << QList<int>{17, 16, 16, 16, 16, 17} << "Dwarf, Elf, Gnome, Half-elf, Halfling, Human"
        << "Fighter, Mage, Thief, Cleric, Ranger, Illusionist, Druid, Bard, Paladin";
    QTest::newRow("Strength at Fighter's minimum, not above it")
        << QList<int>{8, 16, 16, 16, 16, 16} << "Dwarf, Elf, Gnome, Half-elf, Halfling, Human"
        << "Mage, Thief, Cleric, Illusionist, Druid, Bard";
    QTest::newRow("Ranger but not Paladin")
        << QList<int>{13, 16, 14, 13, 14, 15} << "Dwarf, Elf, Gnome, Half-elf, Halfling, Human"
        << "Fighter, Mage, Thief, Cleric, Ranger, Illusionist, Druid, Bard";
}

void ArrangementModelTest::showsTheMinimumsMet() {
    QFETCH(QList<int>, scores);
    ArrangementModel model(rolled(RollingMethod::III, threeDiceFor(scores)));

    const auto minimums = model.minimumsMet();

    QVERIFY(minimums);
    const auto text = [](std::string_view name) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    };
    QStringList races;
    QStringList humanClasses;
    for (const RaceMet& race : *minimums) {
        races << text(race.race);
        if (race.race == "Human")
            for (const std::string_view entry : race.classes)
                humanClasses << text(entry);
    }
    QTEST(races.join(QStringLiteral(", ")), "races");
    QTEST(humanClasses.join(QStringLiteral(", ")), "humanClasses");
}

void ArrangementModelTest::refusesWhatThePlayerCouldNotMake_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<QString>("scores"); // each ability's score, - for none
    QTest::addColumn<QString>("dice");   // each die's ability, - for unused
    QTest::addColumn<Refusal>("refusal");

    const auto III = RollingMethod::III;
    const auto VI = RollingMethod::VI;
    QTest::newRow("III in the order rolled") << III << threeScores << "0 1 2 3 4 5"
                                             << "" << Refusal();
    QTest::newRow("III rearranged") << III << threeScores << "5 3 1 0 2 4"
                                    << "" << Refusal();
    QTest::newRow("IV: the last six of twelve")
        << RollingMethod::IV << fourScores << "11 10 9 8 7 6"
        << "" << Refusal();
    QTest::newRow("III: a score used twice")
        << III << threeScores << "0 1 2 0 4 5"
        << ""
        << Refusal(ArrangementRefusal{
               .reason = Reason::ScoreTwice, .ability = 3, .other = 0, .score = 0});
    QTest::newRow("III: an ability without a score")
        << III << threeScores << "0 1 2 - 4 5"
        << "" << Refusal(ArrangementRefusal{.reason = Reason::NoScore, .ability = 3});
    QTest::newRow("III: a score the pool does not have")
        << III << threeScores << "0 1 2 6 4 5"
        << ""
        << Refusal(ArrangementRefusal{
               .reason = Reason::NoSuchScore, .ability = 3, .score = 6, .expected = 6});
    QTest::newRow("V: dice placed as well as scores")
        << RollingMethod::V << fiveScores << "0 1 2 3 4 5"
        << "0"
        << Refusal(ArrangementRefusal{.reason = Reason::WrongLength, .count = 1, .expected = 0});
    QTest::newRow("VI in the order rolled") << VI << sixDice << "- - - - - -"
                                            << "0 1 2 3 4 5 -" << Refusal();
    QTest::newRow("VI: every die unused") << VI << sixDice << "- - - - - -"
                                          << "- - - - - - -" << Refusal();
    QTest::newRow("VI: Strength at 18 with two dice") << VI << sixDice << "- - - - - -"
                                                      << "0 1 0 3 4 5 -" << Refusal();
    QTest::newRow("VI: a die pushing Strength over 18")
        << VI << sixDice << "- - - - - -"
        << "0 1 0 3 4 5 0"
        << Refusal(ArrangementRefusal{
               .reason = Reason::AboveCap, .ability = 0, .die = 6, .total = 24, .bound = 18});
    QTest::newRow("VI: the first ability over, and the die that took it over")
        << VI << sixDice << "- - - - - -"
        << "4 1 1 1 2 2 2"
        << Refusal(ArrangementRefusal{
               .reason = Reason::AboveCap, .ability = 1, .die = 3, .total = 20, .bound = 18});
    QTest::newRow("VI: six places for seven dice")
        << VI << sixDice << "- - - - - -"
        << "0 1 2 3 4 5"
        << Refusal(ArrangementRefusal{.reason = Reason::WrongLength, .count = 6, .expected = 7});
    QTest::newRow("VI: eight places for seven dice")
        << VI << sixDice << "- - - - - -"
        << "0 1 2 3 4 5 - -"
        << Refusal(ArrangementRefusal{.reason = Reason::WrongLength, .count = 8, .expected = 7});
    QTest::newRow("VI: a die on no ability")
        << VI << sixDice << "- - - - - -"
        << "0 1 2 3 4 5 6"
        << Refusal(ArrangementRefusal{.reason = Reason::NoSuchAbility, .ability = 6, .die = 6});
    QTest::newRow("VI: a score where the roll has dice")
        << VI << sixDice << "0 - - - - -"
        << "0 1 2 3 4 5 -"
        << Refusal(ArrangementRefusal{.reason = Reason::NoSuchScore, .ability = 0, .score = 0});
    QTest::newRow("I in the order rolled") << RollingMethod::I << threeScores << "0 1 2 3 4 5"
                                           << "" << Refusal();
    QTest::newRow("I rearranged") << RollingMethod::I << threeScores << "5 1 2 3 4 0"
                                  << ""
                                  << Refusal(ArrangementRefusal{.reason = Reason::NotArranged});
}

void ArrangementModelTest::refusesWhatThePlayerCouldNotMake() {
    QFETCH(RollingMethod, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(QString, scores);
    QFETCH(QString, dice);
    Arrangement arrangement;
    const auto scoreOf = placesIn(scores);
    std::ranges::copy(scoreOf, arrangement.scoreOf.begin());
    arrangement.abilityOfDie = placesIn(dice);
    const AbilityRoll roll = rolled(method, faces);

    const Refusal refusal = refusalOf(roll, arrangement);

    QTEST(refusal, "refusal");
    // What is not refused the steps can write.
    if (!refusal)
        QVERIFY(abilitiesOf(roll, arrangement));
}

QTEST_APPLESS_MAIN(ArrangementModelTest)
#include "test_arrangement_model.moc"
