// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line is judged before the window system is needed:
// with no display at all, a mistake is told in plain words and Qt's own
// options are understood; and --check checks a character file's rolls
// against a table code, with no display either.
#include "dice/check_rolls.h"
#include "fifo_writer.h"
#include "file/sheet_file.h"
#include "table_code_fixture.h"

#include <QProcess>
#include <QProcessEnvironment>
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
Said checkedHere(const QString& path, const QString& code, const TableRules& rules = {}) {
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
    QTest::newRow("--check with a second file")
        << QStringList{"--check", "one.quillmere", "two.quillmere", "--code", "Wyvern's Rest"} << 1
        << "quillmere: --check checks one file at a time; 'two.quillmere' is one too many.";
    QTest::newRow("--check given twice")
        << QStringList{"--check", "one.quillmere", "--check", "two.quillmere", "--code", "Wyvern"}
        << 1 << "quillmere: --check checks one file at a time; 'two.quillmere' is one too many.";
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
        t.log.entries.erase(t.log.entries.begin() + 1); // the hit points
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

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
