// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a character through the window: save and open give back the very
// same sheet, a file that cannot be read or written changes nothing and says
// why, a pipe is read while the window goes on, the title follows the file,
// unsaved changes are asked about before they are lost, recent files are
// offered, and a file named at start-up is opened after the welcome.
#include "fifo_writer.h"
#include "file/sheet_file.h"
#include "rules/first_level_rules.h"
#include "window/settings.h"
#include "window/start_sheet.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <optional>

using namespace quillmere;
using Unsaved = Dialogs::Unsaved;

namespace {

// What the window's title bar shows (the file name, the modified mark, the
// program's name), as the platform gets it.
QString shownTitle(const QWidget& window) {
    QWidget& shown = const_cast<QWidget&>(window);
    shown.winId(); // the platform window carries the title as shown
    return shown.windowHandle()->title();
}

std::string randomText(QRandomGenerator& random) {
    static const QStringList pieces{"",
                                    "0",
                                    "18",
                                    "-3",
                                    "12.5",
                                    "Elf",
                                    "Select Race",
                                    "🐉",
                                    "قزم",
                                    "e\u0301",
                                    "\"",
                                    "\\",
                                    "{}",
                                    "|*_`<[",
                                    QString(QChar(0)),
                                    "\n",
                                    QString(5000, QLatin1Char('x'))};
    QString text;
    const int count = random.bounded(0, 4);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(static_cast<int>(pieces.size()))];
    return text.toStdString();
}

// The initial sheet with a few fields written over, as a file may hold it.
Sheet::Texts sheetWith(std::initializer_list<std::pair<Field, const char*>> texts) {
    Sheet sheet; // no rules: derived texts stay as given
    for (const auto& [field, text] : texts)
        sheet.write(field, text);
    return sheet.texts();
}

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// What the program starts a sheet with, as main() does, with a message box
// and dialogs that the test scripts.
struct StartParts {
    Sheet sheet;
    ScriptedMessageBox messages;
    ScriptedRandom random;
    ScriptedDialogs dialogs;

    StartParts() { attachAbilityRules(sheet); }
    auto start(const QString& file) { return startSheet(sheet, messages, random, dialogs, file); }
};

} // namespace

class WindowFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveThenOpenGivesTheSameSheet();
    void openingDerivesTypedOverRowsAgain();
    void openRefusesWhatItCannotRead_data();
    void openRefusesWhatItCannotRead();
    void openRefusesWhatIsNotAFile_data();
    void openRefusesWhatIsNotAFile();
    void opensAPipeWhileTheWindowGoesOn_data();
    void opensAPipeWhileTheWindowGoesOn();
    void readingAPipeStops_data();
    void readingAPipeStops();
    void changesWhileAPipeIsReadAreAskedAbout_data();
    void changesWhileAPipeIsReadAreAskedAbout();
    void failedSaveChangesNothing();
    void suggestionsAreNamedAfterTheCharacter_data();
    void suggestionsAreNamedAfterTheCharacter();
    void titleFollowsTheFile();
    void untitledSheetGoesWithoutAQuestion();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void recentFilesAreOffered();
    void goneRecentFileIsTakenOff();
    void fileNamedAtStartIsOpenedAfterTheWelcome();
    void unreadableFileAtStartLeavesTheInitialSheet();
    void pipeNamedAtStartIsReadOrRefused_data();
    void pipeNamedAtStartIsReadOrRefused();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void WindowFilesTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void WindowFilesTest::init() {
    QSettings().clear();
}

void WindowFilesTest::saveThenOpenGivesTheSameSheet() {
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        const QString path = files_.filePath(QStringLiteral("random%1.quillmere").arg(round));
        Sheet::Texts saved;
        {
            WindowFixture fixture;
            for (const auto& entry : fieldInfos)
                fixture.sheet.write(entry.field, randomText(random));
            saved = fixture.sheet.texts();
            fixture.dialogs.paths = {path};
            menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
            QVERIFY(fixture.dialogs.told.isEmpty());
        }
        // What follows the race, the class and the abilities is derived anew
        // as the file opens; everything else is as saved.
        Sheet expected;
        attachAbilityRules(expected);
        expected.load(saved);
        applyAbilityTables(expected);
        deriveFromChoices(expected);
        WindowFixture fixture;
        fixture.dialogs.paths = {path};
        menuAction(fixture.window, QStringLiteral("File/Open…"))->trigger();
        QVERIFY2(fixture.sheet.texts() == expected.texts(), qPrintable(QString::number(round)));
        QString mismatch;
        QVERIFY2(screenShowsTheSheet(fixture, mismatch), qPrintable(mismatch));
    }
}

// A row typed over in the file is not kept: it follows its ability again as
// the file opens, as it follows every keystroke.
void WindowFilesTest::openingDerivesTypedOverRowsAgain() {
    // STHP is not what the Strength table says for 18.
    const Sheet::Texts texts =
        sheetWith({{Field::STG, "18"}, {Field::STHP, "my own"}, {Field::CNHP, "4"}});
    const QString path = files_.filePath(QStringLiteral("typed-over.quillmere"));
    QVERIFY(!saveSheetFile(texts, path));

    WindowFixture fixture;
    QVERIFY(fixture.window.openFile(path));
    QCOMPARE(fixture.shown("STHP"), QStringLiteral("1"));
    QCOMPARE(fixture.shown("STDA"), QStringLiteral("2"));
    QVERIFY(!fixture.window.isWindowModified());
    fixture.typeInto("STG", QStringLiteral("17"));
    QCOMPARE(fixture.shown("STHP"), QStringLiteral("1"));
    QCOMPARE(fixture.shown("STWA"), QStringLiteral("85"));
}

void WindowFilesTest::openRefusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray("{\"format\": ")
                              << "Quillmere could not open “bad.quillmere”: it is not valid "
                                 "JSON (unterminated object at line 1, column 12).";
    QTest::newRow("empty") << QByteArray()
                           << "Quillmere could not open “bad.quillmere”: it is empty.";
    QTest::newRow("another format")
        << QByteArray("{\"format\": \"other\", \"version\": 1, \"fields\": {}}")
        << "Quillmere could not open “bad.quillmere”: it is not a Quillmere character sheet.";
    QTest::newRow("a field named twice")
        << QByteArray("{\"format\": \"quillmere-sheet\", \"version\": 1, \"fields\": "
                      "{\"STG\": \"18\", \"STG\": \"3\"}}")
        << "Quillmere could not open “bad.quillmere”: it names the field STG twice.";
    QTest::newRow("a newer version")
        << QStringLiteral("{\"format\": \"quillmere-sheet\", \"version\": %1, \"fields\": {}}")
               .arg(sheetFileVersion + 1)
               .toUtf8()
        << QStringLiteral("Quillmere could not open “bad.quillmere”: it was written by a newer "
                          "Quillmere (file format version %1; this one reads versions up to %2).")
               .arg(sheetFileVersion + 1)
               .arg(sheetFileVersion);
}

void WindowFilesTest::openRefusesWhatItCannotRead() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString path = files_.filePath(QStringLiteral("bad.quillmere"));
    writeFile(path, contents);
    WindowFixture fixture;
    fixture.sheet.write(Field::STG, "12");
    const Sheet::Texts before = fixture.sheet.texts();
    fixture.dialogs.paths = {path};
    menuAction(fixture.window, QStringLiteral("File/Open…"))->trigger();
    QCOMPARE(fixture.dialogs.told, QStringList{message});
    QVERIFY(fixture.sheet.texts() == before);
    QCOMPARE(fixture.window.filePath(), QString());
    QCOMPARE(shownTitle(fixture.window), QStringLiteral("Quillmere"));
}

void WindowFilesTest::openRefusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("path"); // a device's, or a FIFO or folder/ to make
    QTest::addColumn<QString>("message");
    QTest::newRow("a FIFO that no program writes to")
        << "nobody.quillmere"
        << "Quillmere could not open “nobody.quillmere”: no program is writing to it.";
    QTest::newRow("a device that never ends")
        << "/dev/zero"
        << "Quillmere could not open “zero”: it is a device, not a file.";
    QTest::newRow("a folder") << "folder.quillmere/"
                              << "Quillmere could not open “folder.quillmere”: it is a folder.";
}

// Refused at once: the window would otherwise wait for a program that never
// comes, or read for ever.
void WindowFilesTest::openRefusesWhatIsNotAFile() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    if (path.endsWith(QLatin1Char('/'))) {
        path = files_.filePath(path.chopped(1));
        QVERIFY(QDir().mkpath(path));
    } else if (QDir::isRelativePath(path)) {
        path = files_.filePath(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    WindowFixture fixture;
    fixture.sheet.write(Field::STG, "12");
    const Sheet::Texts before = fixture.sheet.texts();
    QVERIFY(!fixture.window.openFile(path));
    QCOMPARE(fixture.dialogs.told, QStringList{message});
    QVERIFY(fixture.sheet.texts() == before);
    QCOMPARE(fixture.window.filePath(), QString());
    QCOMPARE(fixture.window.statusText(), QString());
}

void WindowFilesTest::opensAPipeWhileTheWindowGoesOn_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message"); // empty: the sheet is opened
    QTest::newRow("a sheet") << sheetJson(sheetWith({{Field::CHA, "16"}})) << QString();
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"quillmere-sheet\", \"version\": ")
                              << "Quillmere could not open “piped.quillmere”: it is not valid "
                                 "JSON (unterminated object at line 1, column 42).";
}

// What a program writes into a FIFO is read as it comes, the window drawn
// and answering meanwhile, and opened as Open opens a file once the program
// has done.
void WindowFilesTest::opensAPipeWhileTheWindowGoesOn() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString path = files_.filePath(QStringLiteral("piped.quillmere"));
    QFile::remove(path);
    FifoWriter program(path);
    WindowFixture fixture;
    fixture.window.show();
    fixture.sheet.write(Field::STG, "12");
    const Sheet::Texts before = fixture.sheet.texts();

    QVERIFY(!fixture.window.openFile(path));
    QCOMPARE(fixture.window.statusText(), QStringLiteral("Reading “piped.quillmere”…"));
    QVERIFY(program.write(contents.left(20)));
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.typeInto("WIS", QStringLiteral("9"));
    QCOMPARE(fixture.sheetText("WIS"), QStringLiteral("9"));
    QCOMPARE(fixture.window.statusText(), QStringLiteral("Reading “piped.quillmere”…"));
    QVERIFY(fixture.dialogs.told.isEmpty());
    QCOMPARE(fixture.window.filePath(), QString());

    QVERIFY(program.write(contents.mid(20)));
    program.close();
    QTRY_COMPARE(fixture.window.statusText(), QString());
    if (message.isEmpty()) {
        QCOMPARE(fixture.sheetText("CHA"), QStringLiteral("16"));
        QCOMPARE(fixture.sheetText("STG"), QString());
        QCOMPARE(fixture.window.filePath(), path);
        QVERIFY(!fixture.window.isWindowModified());
        QVERIFY(fixture.dialogs.told.isEmpty());
        QString mismatch;
        QVERIFY2(screenShowsTheSheet(fixture, mismatch), qPrintable(mismatch));
    } else {
        QCOMPARE(fixture.dialogs.told, QStringList{message});
        QCOMPARE(fixture.sheetText("STG"), QStringLiteral("12"));
        QCOMPARE(fixture.sheetText("WIS"), QStringLiteral("9"));
        QCOMPARE(fixture.window.filePath(), QString());
    }
    QVERIFY(!program.isRead());
}

void WindowFilesTest::readingAPipeStops_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("the window closes") << "close";
    QTest::newRow("another file is opened") << "other";
    QTest::newRow("Open is chosen, and cancelled") << "File/Open…";
}

void WindowFilesTest::readingAPipeStops() {
    QFETCH(QString, when);
    const QString path = files_.filePath(QStringLiteral("stopped.quillmere"));
    const QString other = files_.filePath(QStringLiteral("other-than-piped.quillmere"));
    QVERIFY(!saveSheetFile(sheetWith({{Field::WIS, "7"}}), other));
    QFile::remove(path);
    FifoWriter program(path);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(!fixture.window.openFile(path));
    QVERIFY(program.isRead());

    if (when == QLatin1String("close"))
        QVERIFY(fixture.window.close());
    else if (when == QLatin1String("other"))
        QVERIFY(fixture.window.openFile(other));
    else
        menuAction(fixture.window, when)->trigger();
    QVERIFY(!program.isRead());
    QCOMPARE(fixture.window.statusText(), QString());
    QCOMPARE(fixture.window.filePath(), when == QLatin1String("other") ? other : QString());
    QVERIFY(fixture.dialogs.told.isEmpty());
}

void WindowFilesTest::changesWhileAPipeIsReadAreAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("discard") << int(Unsaved::Discard) << true;
    QTest::newRow("cancel") << int(Unsaved::Cancel) << false;
}

// Open asked about the sheet's unsaved changes before the program had
// written; what was changed since is asked about before the sheet is
// replaced.
void WindowFilesTest::changesWhileAPipeIsReadAreAskedAbout() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    const QString mine = files_.filePath(QStringLiteral("mine-while-piped.quillmere"));
    const QString path = files_.filePath(QStringLiteral("asked.quillmere"));
    QVERIFY(!saveSheetFile(Sheet().texts(), mine));
    QFile::remove(path);
    FifoWriter program(path);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(fixture.window.openFile(mine));
    QVERIFY(!fixture.window.openFile(path));
    QVERIFY(fixture.dialogs.asked.isEmpty()); // nothing to lose yet
    fixture.typeInto("STG", QStringLiteral("18"));
    fixture.dialogs.answers = {static_cast<Unsaved>(answer)};

    QVERIFY(program.write(sheetJson(sheetWith({{Field::CHA, "16"}}))));
    program.close();
    QTRY_COMPARE(fixture.dialogs.asked, QStringList{"unsaved mine-while-piped.quillmere"});
    QCOMPARE(fixture.window.filePath(), replaced ? path : mine);
    QCOMPARE(fixture.sheetText("CHA"), replaced ? QStringLiteral("16") : QString());
    QCOMPARE(fixture.sheetText("STG"), replaced ? QString() : QStringLiteral("18"));
    QCOMPARE(fixture.window.isWindowModified(), !replaced);
}

void WindowFilesTest::failedSaveChangesNothing() {
    const QString path = files_.filePath(QStringLiteral("kept.quillmere"));
    WindowFixture fixture;
    fixture.dialogs.paths = {path};
    menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
    fixture.typeInto("WIS", QStringLiteral("9"));
    QVERIFY(fixture.window.isWindowModified());
    const QString title = shownTitle(fixture.window);

    fixture.dialogs.paths = {files_.path()}; // a folder
    menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
    QCOMPARE(fixture.dialogs.told.size(), 1);
    QVERIFY2(fixture.dialogs.told[0].startsWith(QStringLiteral("Quillmere could not save “")),
             qPrintable(fixture.dialogs.told[0]));
    QCOMPARE(fixture.window.filePath(), path);
    QVERIFY(fixture.window.isWindowModified());
    QCOMPARE(shownTitle(fixture.window), title);
    QCOMPARE(fixture.sheetText("WIS"), QStringLiteral("9"));
}

void WindowFilesTest::suggestionsAreNamedAfterTheCharacter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tied");      // the sheet saved to hero.quillmere first
    QTest::addColumn<QString>("called"); // the file name suggested, without its suffix
    for (const bool tied : {false, true}) {
        const char* where = tied ? "beside the sheet's file" : "among the documents";
        QTest::addRow("named, %s", where) << "Ilsabet" << tied << "Ilsabet";
        QTest::addRow("unnamed, %s", where) << "" << tied << (tied ? "hero" : "Character");
    }
    QTest::newRow("a slash") << "AC/DC" << false << "AC_DC";
    QTest::newRow("what other systems refuse")
        << "Ilsabet: \"the\" <Bold>?*|\\" << false << "Ilsabet_ _the_ _Bold_____";
    QTest::newRow("control characters") << "Ilsa\x01"
                                           "bet\x7f"
                                        << false << "Ilsa_bet_";
    QTest::newRow("over lines and blanks, in one line") << "  Ilsabet\n the\tBold \r\n"
                                                        << false << "Ilsabet the Bold";
    QTest::newRow("no leading dot to hide the file") << "..Ilsabet" << false << "Ilsabet";
    QTest::newRow("nothing left: as if unnamed") << " . . " << true << "hero";
    QTest::newRow("right to left and emoji") << "إلسابيت 🐉" << false << "إلسابيت 🐉";
    QTest::newRow("a long name, cut at 80") << QString(100, u'x') << false << QString(80, u'x');
    QTest::newRow("cut between letters, not inside an emoji")
        << QString(79, u'x') + QStringLiteral("🐉🐉") << false << QString(79, u'x');
    QTest::newRow("a mark stays with its letter")
        << QString(79, u'x') + QStringLiteral("e\u0301") << false << QString(79, u'x');
}

void WindowFilesTest::suggestionsAreNamedAfterTheCharacter() {
    QFETCH(QString, name);
    QFETCH(bool, tied);
    QFETCH(QString, called);
    WindowFixture fixture;
    const QDir folder =
        tied ? QDir(files_.path())
             : QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (tied) {
        fixture.dialogs.paths = {files_.filePath(QStringLiteral("hero.quillmere"))};
        menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
        fixture.dialogs.asked.clear();
    }
    fixture.sheet.write(Field::PCName, name.toStdString());
    menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
    menuAction(fixture.window, QStringLiteral("File/Export as PDF…"))->trigger();
    QCOMPARE(fixture.dialogs.asked,
             QStringList({QStringLiteral("save ") + folder.filePath(called + ".quillmere"),
                          QStringLiteral("pdf ") + folder.filePath(called + ".pdf")}));
    QVERIFY(fixture.dialogs.told.isEmpty());
}

void WindowFilesTest::titleFollowsTheFile() {
    const QString path = files_.filePath(QStringLiteral("hero.quillmere"));
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QCOMPARE(shownTitle(fixture.window), QStringLiteral("Quillmere"));
    fixture.dialogs.paths = {path};
    QTest::keySequence(&fixture.window, QKeySequence::Save); // untitled: asks for a name
    QCOMPARE(fixture.dialogs.asked.size(), 1);
    QVERIFY(fixture.dialogs.asked[0].startsWith(QStringLiteral("save ")));
    QCOMPARE(shownTitle(fixture.window), QStringLiteral("hero.quillmere — Quillmere"));
    fixture.typeInto("STG", QStringLiteral("18"));
    QCOMPARE(shownTitle(fixture.window), QStringLiteral("hero.quillmere* — Quillmere"));
    QTest::keySequence(&fixture.window, QKeySequence::Save); // tied: saves without asking
    QCOMPARE(fixture.dialogs.asked.size(), 1);
    QCOMPARE(shownTitle(fixture.window), QStringLiteral("hero.quillmere — Quillmere"));
    QVERIFY(fixture.dialogs.told.isEmpty());
}

void WindowFilesTest::untitledSheetGoesWithoutAQuestion() {
    WindowFixture fixture;
    fixture.window.show();
    fixture.typeInto("STG", QStringLiteral("18"));
    QVERIFY(fixture.window.close());
    QVERIFY(fixture.dialogs.asked.isEmpty());
}

void WindowFilesTest::unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<QString>("path"); // Close, or a menu entry
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");  // the window closed, or the other file was opened
    QTest::addColumn<QString>("onDisk"); // STG in the file afterwards
    for (const QString path : {"Close", "File/Quit", "File/Open…", "Open Recent"}) {
        QTest::addRow("%s, save", qPrintable(path)) << path << int(Unsaved::Save) << true << "18";
        QTest::addRow("%s, discard", qPrintable(path))
            << path << int(Unsaved::Discard) << true << "12";
        QTest::addRow("%s, cancel", qPrintable(path))
            << path << int(Unsaved::Cancel) << false << "12";
    }
}

void WindowFilesTest::unsavedChangesAreAskedAbout() {
    QFETCH(QString, path);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(QString, onDisk);
    const QString mine = files_.filePath(QStringLiteral("mine.quillmere"));
    const QString other = files_.filePath(QStringLiteral("other.quillmere"));
    const Sheet::Texts otherTexts = sheetWith({{Field::WIS, "7"}});
    QVERIFY(!saveSheetFile(otherTexts, other));

    WindowFixture fixture;
    fixture.window.show();
    fixture.typeInto("STG", QStringLiteral("12"));
    fixture.dialogs.paths = {mine};
    menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
    Settings::rememberRecentFile(other);
    fixture.typeInto("STG", QStringLiteral("18"));
    fixture.dialogs.asked.clear();
    fixture.dialogs.paths = {other};
    fixture.dialogs.answers = {static_cast<Unsaved>(answer)};

    bool closed = false;
    if (path == QLatin1String("Close")) {
        closed = fixture.window.close();
    } else if (path == QLatin1String("Open Recent")) {
        QMenu* recent = menuAction(fixture.window, QStringLiteral("File/Open Recent"))->menu();
        emit recent->aboutToShow();
        recent->actions().constFirst()->trigger();
    } else {
        menuAction(fixture.window, path)->trigger();
        closed = !fixture.window.isVisible();
    }

    QCOMPARE(fixture.dialogs.asked.value(0), QStringLiteral("unsaved mine.quillmere"));
    const SheetReading file = openSheetFile(mine);
    QCOMPARE(QString::fromStdString(std::get<Character>(file).texts[indexOf(Field::STG)]), onDisk);
    if (path.contains(QLatin1String("Open"))) {
        QCOMPARE(fixture.window.filePath() == other, replaced);
        QCOMPARE(fixture.sheetText("WIS") == QLatin1String("7"), replaced);
    } else {
        QCOMPARE(closed, replaced);
    }
    if (!replaced) // cancelled: everything as it was
        QCOMPARE(fixture.sheetText("STG"), QStringLiteral("18"));
}

void WindowFilesTest::recentFilesAreOffered() {
    WindowFixture fixture;
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths.prepend(files_.filePath(QStringLiteral("hero%1.quillmere").arg(i)));
        fixture.dialogs.paths = {paths.constFirst()};
        menuAction(fixture.window, QStringLiteral("File/Save As…"))->trigger();
    }
    QMenu* recent = menuAction(fixture.window, QStringLiteral("File/Open Recent"))->menu();
    emit recent->aboutToShow();
    QStringList entries;
    for (const QAction* action : recent->actions())
        entries.append(action->text());
    QCOMPARE(entries.size(), 8);
    QCOMPARE(entries.constFirst(), QStringLiteral("&1 hero9.quillmere"));
    QCOMPARE(entries.constLast(), QStringLiteral("&8 hero2.quillmere"));
    QCOMPARE(Settings::recentFiles(), paths.mid(0, 8));

    recent->actions()[2]->trigger();
    QCOMPARE(fixture.window.filePath(), paths[2]);
    QCOMPARE(Settings::recentFiles().constFirst(), paths[2]); // the newest again
}

void WindowFilesTest::goneRecentFileIsTakenOff() {
    const QString gone = files_.filePath(QStringLiteral("gone.quillmere"));
    const QString kept = files_.filePath(QStringLiteral("kept.quillmere"));
    QVERIFY(!saveSheetFile(Sheet().texts(), kept));
    Settings::rememberRecentFile(kept);
    Settings::rememberRecentFile(gone);
    WindowFixture fixture;
    fixture.sheet.write(Field::STG, "12");
    QMenu* recent = menuAction(fixture.window, QStringLiteral("File/Open Recent"))->menu();
    emit recent->aboutToShow();
    recent->actions().constFirst()->trigger();
    QCOMPARE(fixture.dialogs.told.size(), 1);
    QVERIFY2(
        fixture.dialogs.told[0].startsWith(QStringLiteral("“gone.quillmere” is no longer there")),
        qPrintable(fixture.dialogs.told[0]));
    QCOMPARE(Settings::recentFiles(), QStringList{kept});
    QCOMPARE(fixture.sheetText("STG"), QStringLiteral("12"));
}

void WindowFilesTest::fileNamedAtStartIsOpenedAfterTheWelcome() {
    const Sheet::Texts texts = sheetWith({{Field::CHA, "16"}});
    const QString path = files_.filePath(QStringLiteral("start.quillmere"));
    QVERIFY(!saveSheetFile(texts, path));

    StartParts parts;
    Sheet& sheet = parts.sheet;
    QString chaWhileWelcomed;
    parts.messages.onShow = [&] {
        chaWhileWelcomed = QString::fromStdString(sheet.text(Field::CHA));
    };
    const auto window = parts.start(path);
    QCOMPARE(chaWhileWelcomed, QString()); // the welcome comes first
    QCOMPARE(sheet.text(Field::CHA), std::string("16"));
    QCOMPARE(window->filePath(), path);
    QVERIFY(!window->isWindowModified());
    QVERIFY(window->isVisible());
}

void WindowFilesTest::unreadableFileAtStartLeavesTheInitialSheet() {
    const QString path = files_.filePath(QStringLiteral("nothing-here.quillmere"));
    StartParts parts;
    Sheet& sheet = parts.sheet;
    const auto window = parts.start(path);
    QVERIFY(sheet.texts() == Sheet().texts());
    QCOMPARE(parts.dialogs.told.size(), 1);
    QVERIFY(
        parts.dialogs.told[0].startsWith(QStringLiteral("Quillmere could not open “nothing-here")));
    QCOMPARE(window->filePath(), QString());
}

void WindowFilesTest::pipeNamedAtStartIsReadOrRefused_data() {
    QTest::addColumn<bool>("written"); // a program writes a sheet to it
    QTest::newRow("no program writes to it") << false;
    QTest::newRow("a program writes a sheet to it") << true;
}

// `quillmere FIFO` never keeps the window from being drawn.
void WindowFilesTest::pipeNamedAtStartIsReadOrRefused() {
    QFETCH(bool, written);
    const QString path = files_.filePath(QStringLiteral("at-start.quillmere"));
    QFile::remove(path);
    std::optional<FifoWriter> program;
    if (written)
        program.emplace(path);
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    StartParts parts;
    Sheet& sheet = parts.sheet;
    const auto window = parts.start(path);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (!written) {
        QCOMPARE(parts.dialogs.told,
                 QStringList{"Quillmere could not open “at-start.quillmere”: no "
                             "program is writing to it."});
        QVERIFY(sheet.texts() == Sheet().texts());
        return;
    }
    QVERIFY(program->write(sheetJson(sheetWith({{Field::CHA, "16"}}))));
    program->close();
    QTRY_COMPARE(window->filePath(), path);
    QCOMPARE(sheet.text(Field::CHA), std::string("16"));
    QVERIFY(parts.dialogs.told.isEmpty());
}

QTEST_MAIN(WindowFilesTest)
#include "test_window_files.moc"
