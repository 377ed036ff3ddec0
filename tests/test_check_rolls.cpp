// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a character's logged rolls against the table code: the untampered
// character holds; each kind of tampering is found and said in words.
#include "check/check_rolls.h"
#include "dice/player_name.h"
#include "session/character_session.h"
#include "session_table.h"
#include "sheet/numbers.h"

#include <QTest>
#include <algorithm>
#include <functional>

using namespace quillmere;

class CheckRollsTest : public QObject {
    Q_OBJECT

private slots:
    void anUntamperedCharacterHolds();
    void tampering_data();
    void tampering();
    void everyClassGroupAndMethodHolds_data();
    void everyClassGroupAndMethodHolds();
    void eachRulesDiceAlteredIsRefused_data();
    void eachRulesDiceAlteredIsRefused();
    void aRaceChangesTheAbilitiesItShould();
    void undoneRollsAreNotInEffect();
    void theSummarySaysWhatIsOnTheSheet();
    void playersNames_data();
    void playersNames();
    void namesComparedAndPrinted_data();
    void namesComparedAndPrinted();
};

void CheckRollsTest::anUntamperedCharacterHolds() {
    Table table;
    table.playAFighter();
    QCOMPARE(table.log.entries.size(), 5u); // abilities, race, class, hit points, gold
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QVERIFY2(check.holds(), qPrintable(check.differences.join('\n')));
    QVERIFY(check.verdict().startsWith(QLatin1String("Every roll holds")));
}

using Tamper = std::function<void(Table&, QString&)>; // may change the code checked with
Q_DECLARE_METATYPE(Tamper)

void CheckRollsTest::tampering_data() {
    QTest::addColumn<Tamper>("tamper");
    QTest::addColumn<QString>("difference"); // a part of one difference said

    QTest::newRow("a die changed") << Tamper([](Table& t, QString&) {
        LoggedDie& die = t.log.entries[0].dice[4];
        die.face = die.face % 6 + 1;
    }) << "attempt 1, abilities: die 5 (d6) shows";
    QTest::newRow("an ability typed over")
        << Tamper([](Table& t, QString&) { t.s.sheet.write(Field::STG, "18"); })
        << "Strength is 18; the roll gave";
    QTest::newRow("an entry taken out") << Tamper([](Table& t, QString&) {
        t.log.entries.erase(
            std::ranges::find(t.log.entries, RollPurpose::HitPoints, &RollEntry::purpose));
    }) << "attempt 1, gold: draws";
    QTest::newRow("a roll taken out and the attempt lowered") << Tamper([](Table& t, QString&) {
        t.rollAbilities(); // a second, better-looking roll
        t.log.entries.erase(t.log.entries.begin(), t.log.entries.end() - 1);
        t.log.attempt = 1;
    }) << "attempt 1 is not in the log";
    QTest::newRow("the attempt lowered") << Tamper([](Table& t, QString&) {
        t.rollAbilities();
        t.log.attempt = 1;
    }) << "the file counts one attempt, fewer than the 2 logged";
    QTest::newRow("rolled again") << Tamper([](Table& t, QString&) { t.rollAbilities(); })
                                  << "abilities rolled twice; the 2nd is on the sheet";
    QTest::newRow("another code") << Tamper([](Table&, QString& checkedWith) {
        checkedWith = QStringLiteral("Dragon's Lair");
    }) << "the rolls were made with another code";
    QTest::newRow("hit points typed by hand")
        << Tamper([](Table& t, QString&) { t.s.sheet.write(Field::PCHP, "25"); })
        << "hit points typed by hand: 25; the roll gave";
    QTest::newRow("hit points logged higher than their dice") << Tamper([](Table& t, QString&) {
        std::ranges::find(t.log.entries, RollPurpose::HitPoints, &RollEntry::purpose)->result =
            "25";
        t.s.sheet.write(Field::PCHP, "25");
    }) << "attempt 1, hit points: the hit points logged are 25; the rules give";
    QTest::newRow("no log at all")
        << Tamper([](Table& t, QString&) { t.log.entries.clear(); }) << "no rolls are logged";
    QTest::newRow("rolled by the clock") << Tamper([](Table& t, QString&) {
        for (RollEntry& entry : t.log.entries)
            entry.firstDraw.reset();
    }) << "was rolled by the clock, not by the code";
    QTest::newRow("no code") << Tamper([](Table& t, QString&) { t.log.codeFingerprint.clear(); })
                             << "not made with a table code";
    QTest::newRow("another player")
        << Tamper([](Table& t, QString&) { t.s.sheet.write(Field::PCPlayer, "Bob"); })
        << "the dice were made for another player's name";
}

void CheckRollsTest::tampering() {
    QFETCH(Tamper, tamper);
    QFETCH(QString, difference);
    Table table;
    table.playAFighter();
    QString checkedWith = tableCode;
    tamper(table, checkedWith);
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, checkedWith);
    QVERIFY(!check.holds());
    QVERIFY2(std::ranges::any_of(check.differences,
                                 [&](const QString& said) { return said.contains(difference); }),
             qPrintable(check.differences.join('\n')));
}

// One class of each group and one of several classes, every method played
// for each: the test that finds a rule's dice altered (a wizard's gold
// without its bonus, say).
const char* const classesPlayed[] = {"Fighter", "Cleric", "Thief", "Mage", "Fighter/Mage"};

void CheckRollsTest::everyClassGroupAndMethodHolds_data() {
    QTest::addColumn<RollingMethod>("method");
    QTest::addColumn<QString>("className");
    for (const MethodRow& row : methodTable)
        for (const char* className : classesPlayed)
            QTest::addRow("%s, method %s", className, row.numeral.data())
                << row.method << QString::fromLatin1(className);
}

// A character played through the session, as the window plays it: the roll
// arranged for the class, a half-elf, the class, hit points and gold.
struct Played {
    Sheet::Texts texts;
    RollLog log;
};

Played playThroughTheSession(RollingMethod method, const QString& className) {
    RecordedSheet s;
    ScriptedRandom clock;
    CharacterSession session(s.sheet, clock);
    session.setTableCode(tableCode);
    s.sheet.write(Field::PCPlayer, "Ann");
    PlayerAnswers answers;
    answers.arrange = [&className](const AbilityRoll& roll) {
        return std::optional(arrangedFor(roll, className.toStdString()));
    };
    const StepRules rules{method, false};
    session.run(Step::GenerateStatistics, rules, answers);
    s.sheet.write(Field::PCRace, "Half-elf");
    session.run(Step::RacialAdjustment, rules);
    s.sheet.write(Field::PCClass, className.toStdString());
    session.run(Step::ClassAdjustment, rules);
    session.run(Step::HitPointsAndGold, rules);
    return {s.sheet.texts(), session.rolls()};
}

void CheckRollsTest::everyClassGroupAndMethodHolds() {
    QFETCH(RollingMethod, method);
    QFETCH(QString, className);
    const Played played = playThroughTheSession(method, className);
    QCOMPARE(played.texts[indexOf(Field::HPFLG)], std::string("1")); // the step rolled
    const RollCheck check = checkRolls(played.texts, played.log, tableCode);
    QVERIFY2(check.holds(), qPrintable(check.report()));
    QVERIFY(check.rules.contains(QStringLiteral("method %1 (").arg(rowOf(method).numeral.data())));
}

// Changes an entry of the log for a purpose, and the sheet to match.
using Alter = std::function<void(RollEntry&, Sheet&)>;
Q_DECLARE_METATYPE(Alter)

void CheckRollsTest::eachRulesDiceAlteredIsRefused_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<Alter>("alter");
    QTest::addColumn<QString>("difference");
    const auto hitPoints = static_cast<int>(RollPurpose::HitPoints);
    const auto gold = static_cast<int>(RollPurpose::Gold);
    for (const char* className : classesPlayed) {
        QTest::addRow("%s: a hit die of other sides", className)
            << QString::fromLatin1(className) << hitPoints << Alter([](RollEntry& entry, Sheet&) {
                   entry.dice.front().sides = entry.dice.front().sides == 10 ? 12 : 10;
               })
            << "die 1 is logged as a d";
        QTest::addRow("%s: a hit point adjustment of +3 more", className)
            << QString::fromLatin1(className) << hitPoints
            << Alter([](RollEntry& entry, Sheet&) { entry.adjustment += 3; }) << "an adjustment of";
        QTest::addRow("%s: a gold die more", className)
            << QString::fromLatin1(className) << gold
            << Alter([](RollEntry& entry, Sheet&) { entry.dice.push_back(entry.dice.front()); })
            << "dice logged; the rules roll";
        QTest::addRow("%s: gold dice of other sides", className)
            << QString::fromLatin1(className) << gold << Alter([](RollEntry& entry, Sheet&) {
                   for (LoggedDie& die : entry.dice)
                       die.sides = 20;
               })
            << "is logged as a d20";
        QTest::addRow("%s: ten gold pieces more", className)
            << QString::fromLatin1(className) << gold << Alter([](RollEntry& entry, Sheet& sheet) {
                   entry.result = std::to_string(std::stoi(entry.result) + 10);
                   sheet.write(Field::Text1, entry.result);
               })
            << "the gold logged";
    }
    // A wizard's gold is 1d4 + 1, times ten: the faces alone are short.
    QTest::newRow("Mage: gold without the group's bonus")
        << QStringLiteral("Mage") << gold << Alter([](RollEntry& entry, Sheet& sheet) {
               entry.result = std::to_string(entry.dice.front().face * 10);
               sheet.write(Field::Text1, entry.result);
           })
        << "the gold logged";
}

void CheckRollsTest::eachRulesDiceAlteredIsRefused() {
    QFETCH(QString, className);
    QFETCH(int, purpose);
    QFETCH(Alter, alter);
    QFETCH(QString, difference);
    Played played = playThroughTheSession(RollingMethod::I, className);
    const auto entry = std::ranges::find(played.log.entries, static_cast<RollPurpose>(purpose),
                                         &RollEntry::purpose);
    QVERIFY(entry != played.log.entries.end());
    Sheet sheet;
    sheet.load(played.texts);
    alter(*entry, sheet);
    const RollCheck check = checkRolls(sheet.texts(), played.log, tableCode);
    QVERIFY(!check.holds());
    QVERIFY2(std::ranges::any_of(check.differences,
                                 [&](const QString& said) { return said.contains(difference); }),
             qPrintable(check.report()));
}

// A dwarf's Constitution is one up and Charisma one down from the roll; both
// hold, and a Charisma typed back to the roll does not.
void CheckRollsTest::aRaceChangesTheAbilitiesItShould() {
    Table table;
    for (int tries = 0; tries < 20; ++tries) { // a roll strong enough for a dwarf
        table.rollAbilities();
        table.chooseRace("Dwarf");
        if (flagIsSet(table.s.sheet.text(Field::RAFLG)))
            break;
    }
    QCOMPARE(table.s.sheet.text(Field::PCRaceT), std::string("Dwarf"));
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QVERIFY(std::ranges::none_of(check.differences, [](const QString& said) {
        return said.contains(QLatin1String("typed by hand"));
    }));
    const auto roll = std::find_if(
        table.log.entries.rbegin(), table.log.entries.rend(),
        [](const RollEntry& entry) { return entry.purpose == RollPurpose::AbilityScores; });
    const std::string rolledCharisma =
        QString::fromStdString(roll->result).split(' ')[5].toStdString();
    table.s.sheet.write(Field::CHA, rolledCharisma);
    const RollCheck typed = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QVERIFY2(
        typed.differences.contains(QStringLiteral("Charisma is %1; the roll gave %2: typed by hand")
                                       .arg(QString::fromStdString(rolledCharisma))
                                       .arg(std::stoi(rolledCharisma) - 1)),
        qPrintable(typed.differences.join('\n')));
}

// A roll taken back by undo is not the one the sheet should show; redone, it is.
void CheckRollsTest::undoneRollsAreNotInEffect() {
    Table table;
    table.rollAbilities();
    const Sheet::Texts first = table.s.sheet.texts();
    table.rollAbilities();
    table.undo();
    QVERIFY(table.s.sheet.texts() == first);
    const auto stillSays = [&](const Sheet::Texts& texts, const QString& what) {
        const RollCheck check = checkRolls(texts, table.log, tableCode);
        return std::ranges::any_of(check.differences,
                                   [&](const QString& said) { return said.contains(what); });
    };
    QVERIFY(!stillSays(first, QStringLiteral("typed by hand")));
    QVERIFY(stillSays(first, QStringLiteral("abilities rolled twice; the 1st is on the sheet")));
    table.redo();
    QVERIFY(stillSays(first, QStringLiteral("typed by hand")));
}

// A method V roll kept, a method VI roll cancelled, hit points and gold
// rolled and undone: the sheet shows the 1st roll and no hit points, and
// both the record's summary and the check say so.
void CheckRollsTest::theSummarySaysWhatIsOnTheSheet() {
    Table table;
    table.method = RollingMethod::V;
    table.rollAbilities();
    table.s.sheet.write(Field::PCClass, "Thief");
    table.method = RollingMethod::VI;
    table.cancelRoll();
    table.rollHitPointsAndGold();
    table.undo();
    QCOMPARE(rollSummary(table.log), std::string("Abilities rolled twice (the 1st is on the "
                                                 "sheet); hit points and gold rolled once, none "
                                                 "on the sheet."));
    const RollCheck check = checkRolls(table.s.sheet.texts(), table.log, tableCode);
    QCOMPARE(check.differences,
             QStringList{"abilities rolled twice (one cancelled); the 1st is on the sheet"});
}

void CheckRollsTest::playersNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem"); // empty for a fair name
    QTest::newRow("plain") << "Ann"
                           << "";
    QTest::newRow("accents, an apostrophe, a hyphen, a space")
        << QStringLiteral("Zoë O'Neil-Núñez") << "";
    QTest::newRow("Cyrillic alone") << QStringLiteral("\u0418\u0432\u0430\u043d") << "";
    QTest::newRow("Greek alone") << QStringLiteral("\u0395\u03bb\u03ad\u03bd\u03b7") << "";
    QTest::newRow("Japanese in two scripts of its own")
        << QStringLiteral("\u3055\u304f\u3089") << "";
    QTest::newRow("a Cyrillic A in Ann")
        << QStringLiteral("\u0410nn") << "the player's name mixes Latin and Cyrillic letters";
    QTest::newRow("a Greek omicron in Tom")
        << QStringLiteral("T\u03bfm") << "the player's name mixes Latin and Greek letters";
    QTest::newRow("a zero-width joiner")
        << QStringLiteral("An\u200dn") << "the player's name holds an invisible character, U+200D";
    QTest::newRow("a zero-width space")
        << QStringLiteral("Ann\u200b") << "the player's name holds an invisible character, U+200B";
    QTest::newRow("a bell") << QStringLiteral("Ann\u0007")
                            << "the player's name holds a control character, U+0007";
    QTest::newRow("a no-break space")
        << QStringLiteral("Ann\u00a0Lee")
        << "the player's name holds a space that is not a plain one, U+00A0";
    QTest::newRow("a combining grapheme joiner")
        << QStringLiteral("An\u034fn") << "the player's name holds an invisible character, U+034F";
    QTest::newRow("a variation selector beyond the first plane")
        << QStringLiteral("Ann\U000E0100")
        << "the player's name holds an invisible character, U+E0100";
    QTest::newRow("a braille blank")
        << QStringLiteral("Ann\u2800Lee")
        << "the player's name holds a blank that is not a space, U+2800";
    QTest::newRow("two spaces in a row")
        << QStringLiteral("Ann  Lee") << "the player's name holds two spaces in a row";
    QTest::newRow("spaces around, which the dice trim") << QStringLiteral("  Ann Lee  ") << "";
}

// A name the game master cannot read for what it is, and only such a name,
// is said to be one; the dice take every name in its compatibility form.
void CheckRollsTest::playersNames() {
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QCOMPARE(playerNameProblem(name).value_or(QString()), problem);
    QCOMPARE(foldedPlayerName(QStringLiteral(" \uff21\uff4e\uff4e ")), QStringLiteral("ann"));
}

void CheckRollsTest::namesComparedAndPrinted_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("compared"); // as two spellings are compared
    QTest::addColumn<QString>("printed");
    QTest::newRow("case, width and white space")
        << QStringLiteral(" \uff21nn \t LEE ") << "ann lee"
        << QStringLiteral("“ \uff21nn [U+0009] LEE ” (U+FF21 Latin)");
    QTest::newRow("a NUL and a bell, shown by their code points")
        << QStringLiteral("Ann") + QChar(0) + QStringLiteral("\u0007")
        << QStringLiteral("ann") + QChar(0) + QStringLiteral("\u0007") << "“Ann[U+0000][U+0007]”";
    QTest::newRow("a dotless i with a dot is no i")
        << QStringLiteral("B\u0131\u0307ll") << QStringLiteral("b\u0131\u0307ll")
        << QStringLiteral("“B\u0131\u0307ll” (U+0131 Latin, U+0307 combining)");
    QTest::newRow("a Cyrillic name that reads as Latin")
        << QStringLiteral("\u0410\u0412\u0415") << QStringLiteral("\u0430\u0432\u0435")
        << QStringLiteral("“\u0410\u0412\u0415” (U+0410 Cyrillic, U+0412 Cyrillic, U+0415 "
                          "Cyrillic)");
    QTest::newRow("a name past a thousand characters, read to one more")
        << QString(5000, QLatin1Char('A')) << QString(1001, QLatin1Char('a'))
        << QStringLiteral("“%1…” (cut at 1000 characters)").arg(QString(1000, QLatin1Char('A')));
}

// Names are compared after one fold, and printed so that a game master sees
// what they hold; a name of thousands of characters is folded only as far as
// a check reads it, for the dice too.
void CheckRollsTest::namesComparedAndPrinted() {
    QFETCH(QString, name);
    QFETCH(QString, compared);
    QFETCH(QString, printed);
    QCOMPARE(comparedPlayerName(name), compared);
    QCOMPARE(printableName(name), printed);
    QCOMPARE(foldedPlayerName(name), foldedPlayerName(name.left(longestPlayerName)));
}

QTEST_GUILESS_MAIN(CheckRollsTest)
#include "test_check_rolls.moc"
