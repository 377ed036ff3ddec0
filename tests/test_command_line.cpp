// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line is judged before the window system is needed:
// with no display at all, a mistake is told in plain words and Qt's own
// options are understood; and --check checks a character file's rolls
// against a table code, with no display either.
#include "check/check_rolls.h"
#include "dice/table_code_dice.h"
#include "fifo_writer.h"
#include "file/sheet_file.h"
#include "rules/ability_rules.h"
#include "rules/thieving_skills.h"
#include "scripted_random.h"
#include "session/character_session.h"
#include "session_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <variant>

using namespace quillmere;

namespace {

// The program started with no display at all.
void startWithoutADisplay(QProcess& program, const QStringList& arguments) {
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(noDisplay);
    program.start(QStringLiteral(QUILLMERE_PROGRAM), arguments);
}

// What --check prints for a file, as reading and checking it here gives:
// the verdict and each difference on a line of its own, or why the file
// could not be read.
struct Said {
    QString out;
    QString err;
};
Said checkedHere(const QString& path, const QString& code, const RulesToCheck& rules = {}) {
    const SheetReading reading = openSheetFile(path);
    if (const auto* problem = std::get_if<Problem>(&reading))
        return {{},
                QStringLiteral("quillmere: could not read “%1”: %2.\n").arg(path, problem->reason)};
    const auto& character = std::get<Character>(reading);
    return {checkRolls(character.texts, character.log, code, rules).report(), {}};
}

// Makes the file to check in the folder and says where it is; may change the
// code checked with.
using Prepare = std::function<QString(const QTemporaryDir& folder, QString& code)>;
using Tamper = std::function<void(Table&, QString& code)>;

// Ann's fighter, rolled with the table code and saved, as a tamper leaves it.
Prepare aFighter(const Tamper& tamper = {}) {
    return [tamper](const QTemporaryDir& folder, QString& code) {
        Table table;
        table.playAFighter();
        if (tamper)
            tamper(table, code);
        const QString path = folder.filePath(QStringLiteral("Ann.quillmere"));
        return saveSheetFile(table.s.sheet.texts(), path, table.log) ? QString() : path;
    };
}

Prepare theFile(const QString& path) {
    return [path](const QTemporaryDir&, QString&) { return path; };
}

Prepare aFileHolding(const QByteArray& bytes) {
    return [bytes](const QTemporaryDir& folder, QString&) {
        QFile file(folder.filePath(QStringLiteral("odd.quillmere")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    };
}

// A character as a player plays it under the table code: the abilities by a
// method, a race, the class step, hit points and gold, the race's step where
// the player makes it; where the roll must be of a kind, the first of the
// player's name, then "Ann 2", "Ann 3" and on, whose roll is.
struct Play {
    enum RaceStep { BeforeClass, AfterClass, AfterHitPoints };
    QString player = QStringLiteral("Ann");
    RollingMethod method = RollingMethod::I;
    const char* race = "Half-elf";
    const char* className = "Fighter/Thief";
    std::function<bool(const Sheet&)> rollIs = {};
    bool largest = false;
    std::function<void(Table&)> afterClass = {}; // before hit points and gold
    RaceStep raceStep = BeforeClass;
};

Prepare played(const Play& play, const Tamper& tamper = {}) {
    return [play, tamper](const QTemporaryDir& folder, QString& code) {
        for (int tries = 1; tries <= 500; ++tries) {
            Table table;
            table.method = play.method;
            table.s.sheet.write(
                Field::PCPlayer,
                (tries == 1 ? play.player : QStringLiteral("%1 %2").arg(play.player).arg(tries))
                    .toStdString());
            table.rollAbilities();
            if (play.rollIs && !play.rollIs(table.s.sheet))
                continue;
            if (play.raceStep == Play::BeforeClass)
                table.chooseRace(play.race);
            table.chooseClass(play.className);
            if (play.afterClass)
                play.afterClass(table);
            if (play.raceStep == Play::AfterClass)
                table.chooseRace(play.race);
            table.rollHitPointsAndGold(play.largest);
            if (play.raceStep == Play::AfterHitPoints)
                table.chooseRace(play.race);
            if (tamper)
                tamper(table, code);
            const QString path = folder.filePath(QStringLiteral("character.quillmere"));
            return saveSheetFile(table.s.sheet.texts(), path, table.log) ? QString() : path;
        }
        return QString();
    };
}

// A character as the window makes it for the player under the table code,
// through a session of its own: the abilities by method I (rolled as often
// as asked), a half-elf, a fighter, hit points and gold.
Character madeInASession(const QString& player, int rolls = 1) {
    Sheet sheet;
    attachAbilityRules(sheet);
    ScriptedRandom clock; // unused while the code rolls
    CharacterSession session(sheet, clock);
    session.setTableCode(tableCode);
    sheet.write(Field::PCPlayer, player.toStdString());
    const StepRules rules{RollingMethod::I, false};
    for (int roll = 0; roll < rolls; ++roll)
        session.run(Step::GenerateStatistics, rules);
    sheet.write(Field::PCRace, "Half-elf");
    session.run(Step::RacialAdjustment, rules);
    sheet.write(Field::PCClass, "Fighter");
    session.run(Step::ClassAdjustment, rules);
    session.run(Step::HitPointsAndGold, rules);
    return {sheet.texts(), session.rolls()};
}

// That character for the player, as a tamper leaves it, saved.
using Edit = std::function<void(Character&)>;
Prepare forThePlayer(const QString& player, const Edit& edit = {}, int rolls = 1) {
    return [=](const QTemporaryDir& folder, QString&) {
        Character made = madeInASession(player, rolls);
        if (edit)
            edit(made);
        const QString path = folder.filePath(QStringLiteral("character.quillmere"));
        return saveSheetFile(made.texts, path, made.log) ? QString() : path;
    };
}

// That character's file as JSON, with something more at its top or in its
// fields, or with its roll log's entries in place of its own.
Prepare aFileOfAnn(const std::function<void(QJsonObject&)>& change) {
    return [change](const QTemporaryDir& folder, QString&) {
        const Character made = madeInASession(QStringLiteral("Ann"));
        QJsonObject file = QJsonDocument::fromJson(sheetJson(made.texts, made.log)).object();
        change(file);
        QString code;
        return aFileHolding(QJsonDocument(file).toJson(QJsonDocument::Compact))(folder, code);
    };
}

// The log as Quillmere 1.1 wrote it: the dice alone, no choices beside them
// (a character played with no undo, so no entry points at another).
void asQuillmere11Wrote(Table& t, QString&) {
    std::erase_if(t.log.entries, [](const RollEntry& entry) {
        return entry.purpose == RollPurpose::Race || entry.purpose == RollPurpose::Class ||
               entry.purpose == RollPurpose::ThievingPoints;
    });
    for (RollEntry& entry : t.log.entries)
        entry.choice.clear();
    t.log.choicesLogged = false;
}

int rolled(const Sheet& sheet, Field ability) {
    return std::stoi(sheet.text(ability));
}

std::size_t firstOf(const Table& table, RollPurpose purpose) {
    return static_cast<std::size_t>(
        std::ranges::find(table.log.entries, purpose, &RollEntry::purpose) -
        table.log.entries.begin());
}

} // namespace

Q_DECLARE_METATYPE(Prepare)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void judgedWithoutADisplay_data();
    void judgedWithoutADisplay();
    void checksACharactersRolls_data();
    void checksACharactersRolls();
    void checksACharacterAProgramWrites();
    void findsWhatAPlayerTried_data();
    void findsWhatAPlayerTried();
    void checksAPartyAndSaysWhichDoesNot();
    void checksEachPlayersOneFile_data();
    void checksEachPlayersOneFile();
};

void CommandLineTest::judgedWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a part of what it writes, errors first

    QTest::newRow("an unknown option")
        << QStringList{"--bogus"} << 1 << "quillmere: Unknown option 'bogus'.";
    QTest::newRow("an unknown word of one dash")
        << QStringList{"-bogus"} << 1 << "quillmere: Unknown option 'bogus'.";
    QTest::newRow("two files") << QStringList{"one.quillmere", "two.quillmere"} << 1
                               << "quillmere: One file at a time; 'two.quillmere' is one too many.";
    // None of Qt's values is taken for a file, and none of its words for
    // letters: -reverse is not -v, -platformtheme not -h.
    QTest::newRow("Qt's options with their values, then two files")
        << QStringList{"-platform", "offscreen",     "-platformtheme", "gtk3", "-style", "fusion",
                       "-reverse",  "-qwindowtitle", "Hero",           "one",  "two"}
        << 1 << "quillmere: One file at a time; 'two' is one too many.";
    QTest::newRow("Qt's options, then an unknown one")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--bogus"} << 1
        << "quillmere: Unknown option 'bogus'.";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "quillmere 1.";
    QTest::newRow("--help lists --check") << QStringList{"--help"} << 0 << "--check <file>";
    QTest::newRow("--help lists --code") << QStringList{"--help"} << 0 << "--code <code>";
    QTest::newRow("--help lists --method") << QStringList{"--help"} << 0 << "--method <method>";
    QTest::newRow("--help lists --largest-hit-dice")
        << QStringList{"--help"} << 0 << "--largest-hit-dice";
    QTest::newRow("--method that is no method")
        << QStringList{"--check", "one.quillmere", "--code", "Wyvern", "--method", "VII"} << 1
        << "quillmere: --method takes a rolling method from I to VI, not 'VII'.";
    QTest::newRow("--method without --check")
        << QStringList{"--method", "V"} << 1
        << "quillmere: --method and --largest-hit-dice are the table's rules to check a file by";
    QTest::newRow("--largest-hit-dice without --check")
        << QStringList{"--largest-hit-dice"} << 1
        << "quillmere: --method and --largest-hit-dice are the table's rules to check a file by";
    QTest::newRow("--help lists --player") << QStringList{"--help"} << 0 << "--player <name>";
    QTest::newRow("--help lists --alignments")
        << QStringList{"--help"} << 0 << "--alignments <any>";
    QTest::newRow("--alignments without --party")
        << QStringList{"--alignments", "any"} << 1
        << "quillmere: --alignments is for the characters of a party; make one with --party N.";
    QTest::newRow("--alignments other than any")
        << QStringList{"--party", "3", "--alignments", "evil", "--out", "party"} << 2
        << "quillmere: --alignments takes 'any' (any alignment the class allows), not 'evil'";
    QTest::newRow("--player without --check")
        << QStringList{"--player", "Ann"} << 1
        << "quillmere: --player is the player of the file to check; name the file with --check";
    QTest::newRow("--player empty")
        << QStringList{"--check", "one.quillmere", "--code", "Wyvern", "--player", " "} << 1
        << "quillmere: --player takes the player's name as the table spells it.";
    QTest::newRow("--players of no name")
        << QStringList{"--check", "one.quillmere", "--code", "Wyvern", "--players", " , "} << 1
        << "quillmere: --players takes the players' names as the table spells them";
    // Qt takes its own options too: on the platform asked for, which needs no
    // display, the program gets as far as Qt's list of them.
    QTest::newRow("-platform offscreen, then --help-all")
        << QStringList{"-platform", "offscreen", "--help-all"} << 0
        << "--platform <platformName[:options]>";

    // Mistakes in a check are told before any file is read: none of these
    // files is there, which would end the check with 2.
    QTest::newRow("--check without --code")
        << QStringList{"--check", "one.quillmere"} << 1
        << "quillmere: --check needs the table code to check with: --code CODE.";
    QTest::newRow("--code without --check")
        << QStringList{"--code", "Wyvern's Rest"} << 1
        << "quillmere: --code is the table code to check a file with; name the file with "
           "--check FILE.";
    QTest::newRow("--code with a file to open, but no --check")
        << QStringList{"one.quillmere", "--code", "Wyvern's Rest"} << 1
        << "quillmere: --code is the table code to check a file with";
    // Several files are checked one after the other, each said; none here.
    QTest::newRow("--check with a second file")
        << QStringList{"--check", "one.quillmere", "two.quillmere", "--code", "Wyvern's Rest"} << 2
        << "quillmere: could not read “two.quillmere”";
    QTest::newRow("--check given twice")
        << QStringList{"--check", "one.quillmere", "--check", "two.quillmere", "--code", "Wyvern"}
        << 2 << "quillmere: could not read “two.quillmere”";
    QTest::newRow("--party with no folder")
        << QStringList{"--party", "3"} << 2
        << "quillmere: --party needs the folder to write into: --out FOLDER.";
    QTest::newRow("--party of 13") << QStringList{"--party", "13", "--out", "party"} << 2
                                   << "quillmere: A party is of 1 to 12 characters, not 13.";
    QTest::newRow("--party by an unknown method")
        << QStringList{"--party", "4", "--method", "VII", "--out", "party"} << 2
        << "quillmere: --method takes a rolling method from I to VI, not 'VII'.";
    QTest::newRow("--party with players missing")
        << QStringList{"--party",   "3",        "--code", "Wyvern",
                       "--players", "Ann, Bob", "--out",  "party"}
        << 2
        << "quillmere: Under a table code each character is rolled for its player: 3 "
           "characters need 3 players' names, and 2 were given.";
    QTest::newRow("--check with no file")
        << QStringList{"--check"} << 1 << "quillmere: Missing value after '--check'.";
    QTest::newRow("two codes") << QStringList{"--check",       "one.quillmere", "--code",
                                              "Wyvern's Rest", "--code",        "Dragon's Lair"}
                               << 1
                               << "quillmere: One table code at a time; 'Dragon's Lair' is one "
                                  "too many.";
    QTest::newRow("a blank code")
        << QStringList{"--check", "one.quillmere", "--code", "  "} << 1
        << "quillmere: The table code is empty; --code takes the code the game master gave.";
}

void CommandLineTest::judgedWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QProcess program;
    startWithoutADisplay(program, arguments);
    QVERIFY(program.waitForFinished(-1));
    const QString written =
        QString::fromLocal8Bit(program.readAllStandardError() + program.readAllStandardOutput());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(written.contains(output), qPrintable(written));
    QCOMPARE(program.exitCode(), exitCode);
}

void CommandLineTest::checksACharactersRolls_data() {
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<int>("exitCode");
    // Some of what it prints: on standard output for a verdict, on standard
    // error for a file it could not read.
    QTest::addColumn<QString>("said");

    QTest::newRow("an untampered character")
        << aFighter() << 0
        << "Every roll holds: the dice are the code's, the attempt is the first, and the sheet "
           "shows what they gave.\n";
    QTest::newRow("a die changed") << aFighter([](Table& t, QString&) {
        LoggedDie& die = t.log.entries[0].dice[4];
        die.face = die.face % 6 + 1;
    }) << 1 << "\n- attempt 1, abilities: die 5 (d6) shows";
    QTest::newRow("an ability typed over")
        << aFighter([](Table& t, QString&) { t.s.sheet.write(Field::STG, "18"); }) << 1
        << "\n- Strength is 18; the roll gave";
    QTest::newRow("an entry taken out") << aFighter([](Table& t, QString&) {
        t.log.entries.erase(t.log.entries.begin() +
                            static_cast<std::ptrdiff_t>(firstOf(t, RollPurpose::HitPoints)));
    }) << 1 << "\n- attempt 1, gold: draws";
    QTest::newRow("the attempt lowered") << aFighter([](Table& t, QString&) {
        t.rollAbilities();
        t.log.attempt = 1;
    }) << 1 << "\n- the file counts one attempt, fewer than the 2 logged";
    QTest::newRow("another code") << aFighter([](Table&, QString& code) {
        code = QStringLiteral("Dragon's Lair");
    }) << 1 << "\n- the rolls were made with another code";
    QTest::newRow("hit points typed by hand")
        << aFighter([](Table& t, QString&) { t.s.sheet.write(Field::PCHP, "25"); }) << 1
        << "\n- hit points typed by hand: 25; the roll gave";
    // Quillmere 1.0 kept no log: there is nothing to recompute.
    QTest::newRow("a file with no log")
        << theFile(QFINDTESTDATA("files/elf-mage-1.0.quillmere")) << 1
        << "\n- no rolls are logged, so nothing shows how this character was rolled\n";

    QTest::newRow("a file that is not there") << Prepare([](const QTemporaryDir& folder, QString&) {
        return folder.filePath(QStringLiteral("nobody.quillmere"));
    }) << 2 << "quillmere: could not read “";
    QTest::newRow("a folder") << Prepare([](const QTemporaryDir& folder, QString&) {
        return folder.path();
    }) << 2 << "”: it is a folder.\n";
    QTest::newRow("not a character")
        << aFileHolding("[]") << 2 << "”: it is not a Quillmere character sheet.\n";
}

// The program says what reading the file and checking its rolls here says,
// in its own lines, and ends as the check came out.
void CommandLineTest::checksACharactersRolls() {
    QFETCH(Prepare, prepare);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString code = tableCode;
    const QString path = prepare(folder, code);
    QVERIFY(!path.isEmpty());

    QProcess program;
    startWithoutADisplay(program, {"--check", path, "--code", code});
    QVERIFY(program.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const Said here = checkedHere(path, code);
    QCOMPARE(out, here.out);
    QCOMPARE(err, here.err);
    QVERIFY2((exitCode == 2 ? err : out).contains(said), qPrintable(out + err));
    QCOMPARE(program.exitCode(), exitCode);
}

// A character that another program writes into a pipe is checked once the
// program has done: the check reads it in an event loop, with no display.
void CommandLineTest::checksACharacterAProgramWrites() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Table table;
    table.playAFighter();
    const QString path = folder.filePath(QStringLiteral("Ann.quillmere"));
    FifoWriter writer(path);
    QVERIFY(writer.isOpen());

    QProcess program;
    startWithoutADisplay(program, {"--check", path, "--code", tableCode});
    // The character is written once the check has the pipe open, and the
    // writing ends, as a program's that has written all it had.
    while (!writer.isRead())
        if (program.waitForFinished(10))
            QFAIL(qPrintable(QStringLiteral("the check ended without reading the pipe: ") +
                             QString::fromLocal8Bit(program.readAllStandardError())));
    QVERIFY(writer.write(sheetJson(table.s.sheet.texts(), table.log)));
    writer.close();
    QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QByteArray out = program.readAllStandardOutput();
    QVERIFY2(out.startsWith("Every roll holds"), out.constData());
    QCOMPARE(program.exitCode(), 0);
}

// What players tried to get better dice, each a file the program made and
// its tampered twin: --check finds it, in the words given, as checking here
// does; the honest files hold.
void CommandLineTest::findsWhatAPlayerTried_data() {
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QStringList>("rules"); // the table's, on the command line
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    const QStringList none;
    const QStringList largest{"--largest-hit-dice"};
    using enum Field;
    // Honest files of every method and class group hold.
    for (const MethodRow& row : methodTable)
        for (const char* className : {"Fighter", "Cleric", "Thief", "Mage", "Fighter/Mage"})
            QTest::addRow("honest: %s by method %s", className, row.numeral.data())
                << played({.method = row.method, .className = className})
                << QStringList{"--method", QString::fromLatin1(row.numeral.data())} << 0
                << QStringLiteral("method %1 (%2), as the table plays; hit dice rolled, as the "
                                  "table plays.")
                       .arg(QString::fromLatin1(row.numeral.data()),
                            QString::fromUtf8(diceOf(row).data(),
                                              static_cast<qsizetype>(diceOf(row).size())));
    QTest::newRow("honest: no --method names the method used")
        << played({.method = RollingMethod::V}) << none << 0
        << "Checked for the player “Ann”: method V (4d6, lowest dropped, arranged); hit dice "
           "rolled, as the table plays.";
    QTest::newRow("honest: hit dice at their largest where the table plays so")
        << played({.largest = true}) << largest << 0 << "hit dice taken at their largest";

    // 1. Rolls made again by undo.
    QTest::newRow("1. hit points and gold rolled again after an undo") << played({}, [](Table& t,
                                                                                        QString&) {
        t.undo();
        t.rollHitPointsAndGold();
    }) << none << 1 << "\n- hit points and gold rolled twice; the 2nd is on the sheet\n";
    QTest::newRow("1. the Strength percentile rolled again after an undo")
        << played({.method = RollingMethod::V,
                   .rollIs = [](const Sheet& s) { return rolled(s, STG) == 18; },
                   .afterClass =
                       [](Table& t) {
                           t.undo();
                           t.chooseClass(t.s.sheet.text(PCClass));
                       }})
        << none << 1 << "\n- the Strength percentile rolled twice; the 2nd is on the sheet\n";
    // 2. Hit dice at their largest, and "largest" on other rolls.
    QTest::newRow("2. hit dice at their largest where the table rolls them")
        << played({.largest = true}) << none << 1
        << "attempt 1, hit points: the hit dice were taken at their largest, which the table "
           "does not play";
    QTest::newRow("2. hit dice rolled where the table takes them at their largest")
        << played({}) << largest << 1
        << "the hit dice were rolled; the table takes them at their largest";
    QTest::newRow("2. the abilities marked as at their largest")
        << played({}, [](Table& t, QString&) { t.log.entries[0].largest = true; }) << none << 1
        << "attempt 1, abilities is marked as taken at its largest, which only hit dice ever are";
    // 3. Sides and counts from the file.
    QTest::newRow("3. an ability die of 71 sides")
        << played({}, [](Table& t, QString&) { t.log.entries[0].dice[0].sides = 71; }) << none << 1
        << "attempt 1, abilities: die 1 is logged as a d71; the rules roll a d6";
    QTest::newRow("3. a mage's hit die logged as a d10")
        << played({.className = "Mage"},
                  [](Table& t, QString&) {
                      t.log.entries[firstOf(t, RollPurpose::HitPoints)].dice[0].sides = 10;
                  })
        << none << 1 << "attempt 1, hit points: die 1 is logged as a d10; the rules roll a d4";
    QTest::newRow("3. a mage's gold as 30d20") << played({.className = "Mage"}, [](Table& t,
                                                                                   QString&) {
        RollEntry& gold = t.log.entries[firstOf(t, RollPurpose::Gold)];
        gold.dice.assign(30, LoggedDie{20, 20});
    }) << none << 1 << "attempt 1, gold: 30 dice logged; the rules roll 1";
    QTest::newRow("3. a hit point adjustment of +25")
        << played({.className = "Mage"},
                  [](Table& t, QString&) {
                      t.log.entries[firstOf(t, RollPurpose::HitPoints)].adjustment = 25;
                  })
        << none << 1 << "attempt 1, hit points: an adjustment of +25 is logged; Constitution";
    // 4. The method as a label.
    QTest::newRow("4. method I relabelled III") << played({}, [](Table& t, QString&) {
        t.log.entries[0].method = "III";
        t.log.entries[0].arrangement = {5, 4, 3, 2, 1, 0};
    }) << none << 1 << "attempt 1 was rolled by method I and relabelled method III";
    QTest::newRow("4. method I at a method V table")
        << played({}) << QStringList{"--method", "V"} << 1
        << "attempt 1 was rolled by method I; the table plays method V";
    // 5. Rules not met.
    QTest::newRow("5. a dwarf whose Constitution is short")
        << played({.rollIs = [](const Sheet& s) { return rolled(s, CON) <= 10; }},
                  [](Table& t, QString&) {
                      t.s.sheet.write(RAFLG, "1");
                      t.s.sheet.write(PCRaceT, "Dwarf");
                      t.s.sheet.write(CON, std::to_string(rolled(t.s.sheet, CON) + 1));
                      t.s.sheet.write(CHA, std::to_string(rolled(t.s.sheet, CHA) - 1));
                  })
        << none << 1 << "Accepted race is “Dwarf” on the sheet; the steps logged give “Half-elf”";
    QTest::newRow("5. a paladin short of Charisma")
        << played({.rollIs = [](const Sheet& s) { return rolled(s, CHA) <= 16; }},
                  [](Table& t, QString&) {
                      t.s.sheet.write(CLFLG, "1");
                      t.s.sheet.write(PCClass, "Paladin");
                      t.s.sheet.write(PCClassT, "Paladin");
                  })
        << none << 1 << "Class is “Paladin” on the sheet; the steps logged give “Fighter/Thief”";
    QTest::newRow("5. a Strength percentile for a mage")
        << played({.className = "Mage"},
                  [](Table& t, QString&) {
                      // The code's next die, as the player works it out.
                      TableCodeDice dice(tableCode, QStringLiteral("Ann"), 1, t.log.nextDraw,
                                         RollingMethod::I);
                      const int face = dice.roll(100);
                      RollEntry percentile;
                      percentile.purpose = RollPurpose::StrengthPercentile;
                      percentile.attempt = 1;
                      percentile.firstDraw = t.log.nextDraw;
                      percentile.dice = {{100, face}};
                      percentile.result = std::to_string(face);
                      t.log.entries.push_back(percentile);
                      t.log.nextDraw = dice.nextDraw();
                      t.s.sheet.write(STPD, percentile.result);
                  })
        << none << 1 << "a Strength percentile is rolled, which the class step gives only";
    QTest::newRow("5. the race changed after rolling, the old adjustment kept")
        << played({.className = "Thief",
                   .rollIs = [](const Sheet& s) { return rolled(s, CON) == 14; }},
                  [](Table& t, QString&) {
                      t.s.sheet.write(RAFLG, "1");
                      t.s.sheet.write(PCRaceT, "Dwarf");
                      t.s.sheet.write(CON, "15");
                      t.s.sheet.write(CHA, std::to_string(rolled(t.s.sheet, CHA) - 1));
                  })
        << none << 1 << "Constitution is 15; the roll gave 14: typed by hand";
    QTest::newRow("5. hit points and gold before the abilities") << played({}, [](Table& t,
                                                                                  QString&) {
        std::rotate(t.log.entries.begin(), t.log.entries.end() - 2, t.log.entries.end());
    }) << none << 1 << "attempt 1, hit points comes before any roll of the abilities";
    QTest::newRow("an arrangement the dialog refuses: one score on two abilities")
        << played({.method = RollingMethod::III},
                  [](Table& t, QString&) { t.log.entries[0].arrangement = {0, 0, 1, 2, 3, 4}; })
        << none << 1
        << "attempt 1: the arrangement logged gives score 1 to both Strength and Dexterity";
    QTest::newRow("an arrangement the dialog refuses: a die taking an ability above 18")
        << played({.method = RollingMethod::VI},
                  [](Table& t, QString&) { t.log.entries[0].arrangement = {0, 0, 0, 0, 0, 0, 0}; })
        << none << 1 << "attempt 1: the arrangement logged takes Strength to";
    // What the rules allow, whatever the steps were made to do.
    QTest::newRow("3. a dwarf ranger, refused by the class step")
        << played({.race = "Dwarf",
                   .className = "Ranger",
                   .rollIs = [](const Sheet& s) { return rolled(s, CON) >= 11; }})
        << none << 1 << "the sheet's race and class are not allowed: Dwarves cannot be Rangers.";
    QTest::newRow("3. a human fighter/mage")
        << played({.race = "Human", .className = "Fighter/Mage"}) << none << 1
        << "the sheet's race and class are not allowed: Humans cannot take several classes.";
    QTest::newRow("3. a bard short of Charisma")
        << played(
               {.className = "Bard", .rollIs = [](const Sheet& s) { return rolled(s, CHA) <= 14; }})
        << none << 1 << "the Bard needs Charisma above 14, but the sheet has";
    QTest::newRow("3. a fighter made a paladin after hit points")
        << played({.className = "Fighter",
                   .rollIs = [](const Sheet& s) { return rolled(s, STG) >= 9; }},
                  [](Table& t, QString&) { t.s.sheet.write(PCClass, "Paladin"); })
        << none << 1
        << "hit points and gold were rolled for a Fighter; the sheet's class is “Paladin”";
    QTest::newRow("4. the Strength percentile left out of the log")
        << played({.method = RollingMethod::V,
                   .className = "Fighter",
                   .rollIs = [](const Sheet& s) { return rolled(s, STG) == 18; }},
                  [](Table& t, QString&) {
                      t.log.entries.erase(
                          t.log.entries.begin() +
                          static_cast<std::ptrdiff_t>(firstOf(t, RollPurpose::StrengthPercentile)));
                  })
        << none << 1
        << "attempt 1, class: the class step rolls a Strength percentile, which is not in the log";
    QTest::newRow("4. the Strength percentile logged after hit points and gold")
        << played({.method = RollingMethod::V,
                   .className = "Fighter",
                   .rollIs = [](const Sheet& s) { return rolled(s, STG) == 18; }},
                  [](Table& t, QString&) {
                      const auto percentile =
                          t.log.entries.begin() +
                          static_cast<std::ptrdiff_t>(firstOf(t, RollPurpose::StrengthPercentile));
                      std::rotate(percentile, percentile + 1, t.log.entries.end());
                  })
        << none << 1
        << "attempt 1, class: the class step rolls a Strength percentile, which is not in the log";
    QTest::newRow("5. 240 thieving points") << played({.className = "Thief"}, [](Table& t,
                                                                                 QString&) {
        for (const ThievingSkill& skill : thievingSkills)
            t.s.sheet.write(skill.points, "30");
    }) << none << 1 << "240 thieving points are given; the class adds 60";
    QTest::newRow("5. 85 points in one skill")
        << played({.className = "Thief"}, [](Table& t, QString&) { t.s.sheet.write(TPOL, "85"); })
        << none << 1 << "Open Locks is given more thieving points than one skill may take";
    QTest::newRow("5. negative points")
        << played({.className = "Thief"}, [](Table& t, QString&) { t.s.sheet.write(TPPP, "-10"); })
        << none << 1 << "Pick Pockets is given fewer than no thieving points";
    QTest::newRow("5. a bard with 120 points") << played({.className = "Bard"}, [](Table& t,
                                                                                   QString&) {
        for (const Field points : {TPPP, TPDN, TPCW, TPRL})
            t.s.sheet.write(points, "30");
    }) << none << 1 << "120 thieving points are given; the class adds 20";
    QTest::newRow("honest: a thief's 60 points spent in the dialog")
        << played({.className = "Thief",
                   .afterClass =
                       [](Table& t) {
                           t.spendThievingPoints({30, 0, 20, 10});
                       }})
        << none << 0 << "Every roll holds";
    QTest::newRow("5. the thieving points typed over after the dialog")
        << played({.className = "Thief",
                   .afterClass =
                       [](Table& t) {
                           t.spendThievingPoints({30, 0, 20, 10});
                       }},
                  [](Table& t, QString&) { t.s.sheet.write(TPOL, "30"); })
        << none << 1 << "Open Locks, points added is “30” on the sheet; the steps logged give “0”";
    QTest::newRow("6. a derived row typed over")
        << played({}, [](Table& t, QString&) { t.s.sheet.write(STHP, "+5"); }) << none << 1
        << "Hit probability adjustment is “+5”; the rules give";
    QTest::newRow("6. a mage's spell row typed over")
        << played({.className = "Mage"}, [](Table& t, QString&) { t.s.sheet.write(INMS, "99"); })
        << none << 1 << "Maximum number of spells per level is “99”; the rules give";
    // The dice of the development versions before 1.1 are not bound to the method.
    QTest::newRow("2. a log whose dice are not bound to the method")
        << played({}, [](Table& t, QString&) { t.log.methodInDice = false; }) << none << 1
        << "made by a development version before 1.1";
    // Files of Quillmere 1.1 logged the dice alone: their choices are the
    // sheet's, made in the order the sheet's buttons stand.
    QTest::newRow("1.1: a fighter/thief as 1.1 logged it")
        << played({}, asQuillmere11Wrote) << none << 0 << "Every roll holds";
    QTest::newRow("1.1: a thief's points as 1.1 logged them")
        << played({.className = "Thief",
                   .afterClass =
                       [](Table& t) {
                           t.spendThievingPoints({30, 0, 20, 10});
                       }},
                  asQuillmere11Wrote)
        << none << 0 << "Every roll holds";
    QTest::newRow("1.1: a Strength 18 fighter as 1.1 logged it")
        << played({.method = RollingMethod::V,
                   .className = "Fighter",
                   .rollIs = [](const Sheet& s) { return rolled(s, STG) == 18; }},
                  asQuillmere11Wrote)
        << none << 0 << "Every roll holds";
    QTest::newRow("1.1: a dwarf chosen after the hit points is named")
        << played({.race = "Dwarf",
                   .className = "Fighter",
                   .rollIs =
                       [](const Sheet& s) { return rolled(s, CON) == 16 && rolled(s, STG) >= 9; },
                   .raceStep = Play::AfterHitPoints},
                  asQuillmere11Wrote)
        << none << 1 << "an adjustment of +2 is logged; Constitution 17 gives +3";
    // Orders of the steps the window allows, and that hold.
    QTest::newRow("honest: a fighter at Strength 18, then a halfling")
        << played({.method = RollingMethod::V,
                   .race = "Halfling",
                   .className = "Fighter",
                   .rollIs = [](const Sheet& s) { return rolled(s, STG) == 18; },
                   .raceStep = Play::AfterClass})
        << none << 0 << "Every roll holds";
    QTest::newRow("honest: hit points at Constitution 16, then a dwarf")
        << played({.race = "Dwarf",
                   .className = "Fighter",
                   .rollIs =
                       [](const Sheet& s) { return rolled(s, CON) == 16 && rolled(s, STG) >= 9; },
                   .raceStep = Play::AfterHitPoints})
        << none << 0 << "Every roll holds";
    // 6. The player's name.
    QTest::newRow("6. a Cyrillic letter in the name")
        << played({.player = QStringLiteral("\u0410nn")}) << none << 1
        << "the player's name mixes Latin and Cyrillic letters";
    QTest::newRow("6. an invisible letter in the name")
        << played({.player = QStringLiteral("An\u200Dn")}) << none << 1
        << "the player's name holds an invisible character, U+200D";
    QTest::newRow("6. the name changed after rolling")
        << played({}, [](Table& t, QString&) { t.s.sheet.write(PCPlayer, "Anne"); }) << none << 1
        << "One thing does not hold:\nChecked for the player “Anne”";
    // 7. Loose reading: the file's next draw.
    QTest::newRow("7. the next draw moved on")
        << played({}, [](Table& t, QString&) { t.log.nextDraw += 5; }) << none << 1
        << "the file's next draw is";
    // 9. Words that say what happened.
    QTest::newRow("9. the 3rd attempt undone, the 2nd on the sheet") << played({}, [](Table& t,
                                                                                      QString&) {
        t.rollAbilities();
        t.rollAbilities();
        t.undo();
    }) << none << 1 << "\n- abilities rolled 3 times; the 2nd is on the sheet\n";
    QTest::newRow("9. no abilities logged")
        << played({}, [](Table& t, QString&) { t.log.entries[0].result.clear(); }) << none << 1
        << "attempt 1, abilities: no abilities are logged; the dice give";

    // 10. Names that look like another, each of which would roll a fresh
    // first attempt: without the table's spelling, a name a game master
    // cannot read for what it is does not hold, and the name checked shows
    // every character past plain ASCII by its code point.
    const auto player = [](const QString& name) { return QStringList{"--player", name}; };
    QTest::newRow("10. a combining grapheme joiner")
        << forThePlayer(QStringLiteral("An\u034Fn")) << none << 1
        << "Checked for the player “An[U+034F]n”";
    QTest::newRow("10. a variation selector")
        << forThePlayer(QStringLiteral("Ann\uFE0F")) << none << 1
        << "the player's name holds an invisible character, U+FE0F";
    QTest::newRow("10. a Mongolian free variation selector")
        << forThePlayer(QStringLiteral("An\u180Bn")) << none << 1
        << "the player's name holds an invisible character, U+180B";
    QTest::newRow("10. a Khmer inherent vowel")
        << forThePlayer(QStringLiteral("An\u17B4n")) << none << 1
        << "the player's name holds an invisible character, U+17B4";
    QTest::newRow("10. a Hangul filler")
        << forThePlayer(QStringLiteral("Ann\u3164")) << none << 1
        << "the player's name holds an invisible character, U+3164";
    QTest::newRow("10. a braille blank")
        << forThePlayer(QStringLiteral("Ann\u2800Lee")) << none << 1
        << "the player's name holds a blank that is not a space, U+2800";
    QTest::newRow("10. two spaces in a row") << forThePlayer(QStringLiteral("Ann  Lee")) << none
                                             << 1 << "the player's name holds two spaces in a row";
    QTest::newRow("10. a NUL: every word after it is said")
        << forThePlayer(QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee")) << none << 1
        << "Checked for the player “Ann[U+0000]Lee”: method I";
    QTest::newRow("10. a name in Cyrillic that reads as Latin: named by its code points")
        << forThePlayer(QStringLiteral("\u0410\u0412\u0415")) << none << 0
        << "“АВЕ” (U+0410 Cyrillic, U+0412 Cyrillic, U+0415 Cyrillic)";
    QTest::newRow("10. a name of 2,000 characters")
        << forThePlayer(QString(2000, QLatin1Char('A'))) << none << 1
        << "the player's name is longer than the 1000 characters";
    // With the table's spelling, the sheet's name must fold to it.
    QTest::newRow("10. the table's spelling, in another case and width")
        << forThePlayer(QStringLiteral("ann lee")) << player(QStringLiteral(" \uFF21nn LEE ")) << 0
        << "Checked for the player “\uFF21nn LEE” (U+FF21 Latin)";
    QTest::newRow("10. the table's spelling of another player")
        << forThePlayer(QStringLiteral("Ann")) << player(QStringLiteral("Bob")) << 1
        << "- the sheet's player “Ann” is not “Bob” as the table spells it\n";
    QTest::newRow("10. a name in Cyrillic, against the table's Latin")
        << forThePlayer(QStringLiteral("\u0410\u0412\u0415")) << player(QStringLiteral("Abe")) << 1
        << "the sheet's player “АВЕ” (U+0410 Cyrillic";
    QTest::newRow("10. a Latin click letter for an l")
        << forThePlayer(QStringLiteral("Bi\u01C0\u01C0")) << player(QStringLiteral("Bill")) << 1
        << "the sheet's player “Biǀǀ” (U+01C0 Latin) is not “Bill” as the table spells it";
    QTest::newRow("10. a dotless i with a combining dot")
        << forThePlayer(QStringLiteral("B\u0131\u0307ll")) << player(QStringLiteral("Bill")) << 1
        << "(U+0131 Latin, U+0307 combining) is not “Bill”";
    QTest::newRow("10. two spaces, against the table's one")
        << forThePlayer(QStringLiteral("Ann  Lee")) << player(QStringLiteral("Ann Lee")) << 1
        << "the dice were made for another player's name";

    // 11. Reading bounded: what no character file holds is refused before it
    // is read, and a long check says 50 differences and how many more.
    QTest::newRow("11. something unknown at the top")
        << aFileOfAnn([](QJsonObject& file) { file.insert(QStringLiteral("notes"), 1); }) << none
        << 2 << "it has “notes” at its top, which no character file has";
    QTest::newRow("11. an object of too many names") << aFileOfAnn([](QJsonObject& file) {
        QJsonObject fields = file.value(QStringLiteral("fields")).toObject();
        for (int i = 0; i < 200; ++i)
            fields.insert(QStringLiteral("extra%1").arg(i), QString());
        file.insert(QStringLiteral("fields"), fields);
    }) << none << 2 << "it has an object of more than";
    QTest::newRow("11. 10,000 entries of 100 dice, written tight")
        << aFileOfAnn([](QJsonObject& file) {
               QJsonObject rolls = file.value(QStringLiteral("rolls")).toObject();
               QJsonArray dice;
               for (int i = 0; i < 100; ++i)
                   dice.append(QJsonArray{6, 1});
               QJsonArray entries;
               for (int i = 1; i <= 10000; ++i)
                   entries.append(QJsonObject{{"for", "abilities"},
                                              {"attempt", i},
                                              {"method", "I"},
                                              {"draw", 0},
                                              {"dice", dice}});
               rolls.insert(QStringLiteral("entries"), entries);
               file.insert(QStringLiteral("rolls"), rolls);
           })
        << none << 2
        << "it holds more objects, lists and values than reading a file of its size may take";
    QTest::newRow("11. 60 differences: the first 50 said, and how many more")
        << forThePlayer(
               QStringLiteral("Ann"),
               [](Character& made) {
                   for (RollEntry& entry : made.log.entries)
                       if (entry.purpose == RollPurpose::AbilityScores)
                           entry.dice[0].sides = 71;
               },
               60)
        << none << 1
        << "\n- attempt 50, abilities: die 1 is logged as a d71; the rules roll a "
           "d6\nand 11 things more that do not hold\n";
}

void CommandLineTest::findsWhatAPlayerTried() {
    QFETCH(Prepare, prepare);
    QFETCH(QStringList, rules);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString code = tableCode;
    const QString path = prepare(folder, code);
    QVERIFY(!path.isEmpty());

    QProcess program;
    startWithoutADisplay(program, QStringList{"--check", path, "--code", code} + rules);
    QVERIFY(program.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    RulesToCheck table;
    if (const qsizetype method = rules.indexOf(QStringLiteral("--method")); method >= 0)
        table.method = methodNamed(rules.at(method + 1).toStdString());
    table.largestHitDice = rules.contains(QStringLiteral("--largest-hit-dice"));
    if (const qsizetype player = rules.indexOf(QStringLiteral("--player")); player >= 0)
        table.player = rules.at(player + 1).trimmed();
    const Said here = checkedHere(path, code, table);
    QCOMPARE(out, here.out);
    QCOMPARE(err, here.err);
    QVERIFY2((exitCode == 2 ? err : out).contains(said), qPrintable(out + err));
    QCOMPARE(program.exitCode(), exitCode);
}

// A party made with no display, then all its files checked at once: one of
// them tampered with is named in the summary, and the status says so.
void CommandLineTest::checksAPartyAndSaysWhichDoesNot() {
    const QTemporaryDir folder;
    QProcess maker;
    startWithoutADisplay(maker, {"--party", "3", "--method", "V", "--code", tableCode, "--players",
                                 "Ann, Bob, Cy", "--out", folder.filePath("party")});
    QVERIFY(maker.waitForFinished(-1));
    QCOMPARE(maker.exitCode(), 0);
    const QStringList written =
        QString::fromLocal8Bit(maker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(written.size(), 4); // three characters and the PDF
    QVERIFY(written.last().endsWith(QStringLiteral("Party.pdf")));
    QStringList files = written.mid(0, 3);

    // Bob's hit points typed over.
    const SheetReading reading = openSheetFile(files[1]);
    Character bob = std::get<Character>(reading);
    bob.texts[indexOf(Field::PCHP)] = "99";
    QVERIFY(!saveSheetFile(bob.texts, files[1], bob.log));

    QProcess checker;
    startWithoutADisplay(checker,
                         QStringList{"--check"} + files + QStringList{"--code", tableCode});
    QVERIFY(checker.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(checker.readAllStandardOutput());
    QCOMPARE(checker.exitCode(), 1);
    QVERIFY2(out.endsWith(QStringLiteral("2 of 3 characters hold; %1 does not.\n")
                              .arg(QFileInfo(files[1]).completeBaseName())),
             qPrintable(out));
}

void CommandLineTest::checksEachPlayersOneFile_data() {
    QTest::addColumn<QStringList>("players"); // the table's, on the command line
    QTest::addColumn<bool>("bobReplaced");    // by a renamed copy of Ann's file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("each player's own file")
        << QStringList() << false << 0 << QStringList{"\n3 of 3 characters hold.\n"};
    QTest::newRow("the table's players, spelt their way")
        << QStringList{"--players", " ann,BOB , Cy"} << false << 0
        << QStringList{"Checked for the player “BOB”", "\n3 of 3 characters hold.\n"};
    QTest::newRow("Bob's file a renamed copy of Ann's")
        << QStringList() << true << 1
        << QStringList{"- 2 files are made for the player “Ann”, who plays one character: "
                       "“Ann - ",
                       "1 of 3 characters hold; "};
    QTest::newRow("Bob's file a renamed copy of Ann's, at a table of three")
        << QStringList{"--players", "Ann, Bob, Cy"} << true << 1
        << QStringList{"- 2 files are made for the player “Ann”", "; no file is made for Bob.\n"};
    QTest::newRow("a player the table does not have")
        << QStringList{"--players", "Ann, Bob"} << false << 1
        << QStringList{"- the sheet's player “Cy” is none of the table's players (Ann, Bob)\n"};
    QTest::newRow("--player for several files")
        << QStringList{"--player", "Ann"} << false << 1
        << QStringList{"--player names the player of one file"};
    QTest::newRow("a player named twice") << QStringList{"--players", "Ann, Bob, ANN"} << false << 1
                                          << QStringList{"--players names “ANN” twice"};
}

// A party's files checked together: each player has one character, and with
// the table's players, each is checked for the name as the table spells it.
void CommandLineTest::checksEachPlayersOneFile() {
    QFETCH(QStringList, players);
    QFETCH(bool, bobReplaced);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    const QTemporaryDir folder;
    QProcess maker;
    // Any alignment the class allows: the files hold all the same.
    startWithoutADisplay(maker, {"--party", "3", "--code", tableCode, "--players", "Ann, Bob, Cy",
                                 "--alignments", "any", "--out", folder.filePath("party")});
    QVERIFY(maker.waitForFinished(-1));
    QCOMPARE(maker.exitCode(), 0);
    const QStringList files = QString::fromLocal8Bit(maker.readAllStandardOutput())
                                  .split('\n', Qt::SkipEmptyParts)
                                  .mid(0, 3);
    // Each character has a name of its own.
    QSet<QString> names;
    for (const QString& file : files) {
        const SheetReading reading = openSheetFile(file);
        names << QString::fromStdString(std::get<Character>(reading).texts[indexOf(Field::PCName)]);
    }
    QCOMPARE(names.size(), 3);
    QVERIFY(!names.contains(QString()));
    if (bobReplaced) {
        QVERIFY(QFile::remove(files[1]));
        QVERIFY(QFile::copy(files[0], files[1]));
    }

    QProcess checker;
    startWithoutADisplay(checker, QStringList{"--check"} + files +
                                      QStringList{"--code", tableCode} + players);
    QVERIFY(checker.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(checker.readAllStandardOutput()) +
                        QString::fromLocal8Bit(checker.readAllStandardError());
    for (const QString& words : said)
        QVERIFY2(out.contains(words), qPrintable(out));
    QCOMPARE(checker.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
