// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the player made is lost: File > New asks about a file's unsaved
// changes first, a cancelled arrangement is a change the file does not hold,
// and a character tied to no file is kept when the window closes, offered at
// the next start and brought back by File > Recover Last Character….
#include "file/sheet_file.h"
#include "window/kept_character.h"
#include "window/settings.h"
#include "window/start_sheet.h"
#include "window_fixture.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace quillmere;
using Unsaved = Dialogs::Unsaved;
using Kept = Dialogs::Kept;

namespace {

// What the program starts a sheet with, as main() does.
struct StartParts {
    Sheet sheet;
    ScriptedMessageBox messages;
    ScriptedRandom random;
    ScriptedDialogs dialogs;

    StartParts() { attachAbilityRules(sheet); }
    auto start() { return startSheet(sheet, messages, random, dialogs); }
};

// A finished-looking character: its abilities rolled, a name typed.
void makeCharacter(WindowFixture& fixture) {
    fixture.window.show();
    fixture.window.activateWindow(); // the keys go to the window, as on a desktop
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.random.scriptFaces({5, 3, 6, 2});
    act(fixture, QStringLiteral("click 1"));
    fixture.typeInto("PCName", QStringLiteral("Ilsabet"));
}

const Sheet::Texts& freshTexts() {
    static const Sheet fresh;
    return fresh.texts();
}

} // namespace

class WindowKeptTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newStartsAFreshCharacter_data();
    void newStartsAFreshCharacter();
    void newIsUndoneLikeOpen();
    void cancelledArrangementMarksTheCharacterChanged();
    void closingKeepsOnlyWhatWouldBeLost_data();
    void closingKeepsOnlyWhatWouldBeLost();
    void keptCharacterIsOfferedAndRecovered();
    void decliningTheKeptCharacterRemovesIt();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void WindowKeptTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    // Never the user's own data folder.
    QVERIFY(KeptCharacter::path().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    QVERIFY(!qEnvironmentVariable("XDG_DATA_HOME").isEmpty());
}

void WindowKeptTest::init() {
    QSettings().clear();
    KeptCharacter::forget();
}

void WindowKeptTest::newStartsAFreshCharacter_data() {
    QTest::addColumn<bool>("tied");    // saved to a file before
    QTest::addColumn<bool>("changed"); // typed into since
    QTest::addColumn<int>("answer");   // to Save / Discard / Cancel, where asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addRow("no file") << false << true << int(Unsaved::Cancel) << false << true;
    QTest::addRow("file, nothing unsaved")
        << true << false << int(Unsaved::Cancel) << false << true;
    QTest::addRow("unsaved, save") << true << true << int(Unsaved::Save) << true << true;
    QTest::addRow("unsaved, discard") << true << true << int(Unsaved::Discard) << true << true;
    QTest::addRow("unsaved, cancel") << true << true << int(Unsaved::Cancel) << true << false;
}

void WindowKeptTest::newStartsAFreshCharacter() {
    QFETCH(bool, tied);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    const QString path = files_.filePath(QStringLiteral("new.quillmere"));
    WindowFixture fixture;
    makeCharacter(fixture);
    if (tied) {
        fixture.dialogs.paths = {path};
        act(fixture, QStringLiteral("entry File/Save As…"));
    }
    if (changed)
        fixture.typeInto("PCName", QStringLiteral("Ilsabet the Bold"));
    const Sheet::Texts before = fixture.sheet.texts();
    fixture.dialogs.asked.clear();
    fixture.dialogs.answers = {static_cast<Unsaved>(answer)};

    act(fixture, QStringLiteral("key Ctrl+N"));

    QCOMPARE(fixture.dialogs.asked,
             asked ? QStringList{QStringLiteral("unsaved new.quillmere")} : QStringList());
    if (replaced) {
        QVERIFY(fixture.sheet.texts() == freshTexts());
        QVERIFY(fixture.window.rolls().entries.empty());
        QCOMPARE(fixture.window.filePath(), QString());
        QVERIFY(!fixture.window.isWindowModified());
        QString mismatch;
        QVERIFY2(screenShowsTheSheet(fixture, mismatch), qPrintable(mismatch));
    } else {
        QVERIFY(fixture.sheet.texts() == before);
        QCOMPARE(fixture.window.filePath(), QFileInfo(path).absoluteFilePath());
    }
    if (answer == int(Unsaved::Save) && asked) { // the file holds the change
        const SheetReading file = openSheetFile(path);
        QCOMPARE(std::get<Character>(file).texts[indexOf(Field::PCName)],
                 std::string("Ilsabet the Bold"));
    }
}

// New is one entry of the history, as Open is: undone, the character before
// is back with its rolls and its file.
void WindowKeptTest::newIsUndoneLikeOpen() {
    const QString path = files_.filePath(QStringLiteral("undo.quillmere"));
    WindowFixture fixture;
    makeCharacter(fixture);
    fixture.dialogs.paths = {path};
    act(fixture, QStringLiteral("entry File/Save As…"));
    const Sheet::Texts before = fixture.sheet.texts();
    const RollLog rolls = fixture.window.rolls();
    act(fixture, QStringLiteral("entry File/New"));
    QCOMPARE(fixture.window.session().history()->undoText(), QStringLiteral("New Character"));
    act(fixture, QStringLiteral("entry Edit/Undo New Character"));
    QVERIFY(fixture.sheet.texts() == before);
    QVERIFY(fixture.window.rolls() == rolls);
    QCOMPARE(fixture.window.filePath(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!fixture.window.isWindowModified());
}

// The log grew: the file no longer holds the whole character, and undoing
// does not make it so.
void WindowKeptTest::cancelledArrangementMarksTheCharacterChanged() {
    const QString path = files_.filePath(QStringLiteral("arranged.quillmere"));
    WindowFixture fixture;
    makeCharacter(fixture);
    fixture.dialogs.paths = {path};
    act(fixture, QStringLiteral("entry File/Save As…"));
    QVERIFY(!fixture.window.isWindowModified());
    Settings::setRollingMethod(RollingMethod::V);
    fixture.dialogs.arranger = [](const AbilityRoll&) { return std::nullopt; };
    const std::size_t logged = fixture.window.rolls().entries.size();
    act(fixture, QStringLiteral("click 1"));
    QCOMPARE(fixture.window.rolls().entries.size(), logged + 1);
    QVERIFY(fixture.window.isWindowModified());
    QVERIFY(fixture.window.session().isModified());
    fixture.dialogs.asked.clear();
    fixture.dialogs.answers = {Unsaved::Cancel};
    QVERIFY(!fixture.window.close()); // asked, as for any other change
    QCOMPARE(fixture.dialogs.asked.value(0), QStringLiteral("unsaved arranged.quillmere"));
}

void WindowKeptTest::closingKeepsOnlyWhatWouldBeLost_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("kept");
    QTest::addRow("nothing made") << QStringList{} << false;
    QTest::addRow("a name typed") << QStringList{QStringLiteral("type PCName Ilsabet")} << true;
    QTest::addRow("abilities rolled")
        << QStringList{QStringLiteral("faces 4"), QStringLiteral("click 1")} << true;
    QTest::addRow("rolled, then undone")
        << QStringList{QStringLiteral("faces 4"), QStringLiteral("click 1"),
                       QStringLiteral("entry Edit/Undo Generate Statistics")}
        << true; // the log keeps the roll
    QTest::addRow("saved to a file")
        << QStringList{QStringLiteral("type PCName Ilsabet"), QStringLiteral("entry File/Save As…")}
        << false;
    QTest::addRow("quit") << QStringList{QStringLiteral("type PCName Ilsabet"),
                                         QStringLiteral("entry File/Quit")}
                          << true;
}

void WindowKeptTest::closingKeepsOnlyWhatWouldBeLost() {
    QFETCH(QStringList, steps);
    QFETCH(bool, kept);
    WindowFixture fixture;
    fixture.window.show();
    fixture.dialogs.paths = {files_.filePath(QStringLiteral("saved.quillmere"))};
    for (const QString& step : steps)
        act(fixture, step);
    fixture.window.close();
    QVERIFY(!fixture.window.isVisible());
    QVERIFY(fixture.dialogs.asked.filter(QStringLiteral("unsaved")).isEmpty()); // no question
    QCOMPARE(KeptCharacter::exists(), kept);
    if (kept) {
        const SheetReading reading = KeptCharacter::read();
        QVERIFY(std::get<Character>(reading).texts == fixture.sheet.texts());
        QVERIFY(std::get<Character>(reading).log == fixture.window.rolls());
    }
}

// Kept as the window closes, offered on the next start's status line, brought
// back whole, tied to no file and unsaved, until it is saved.
void WindowKeptTest::keptCharacterIsOfferedAndRecovered() {
    Sheet::Texts texts;
    RollLog rolls;
    {
        WindowFixture fixture;
        makeCharacter(fixture);
        act(fixture, QStringLiteral("key Ctrl+Q"));
        QVERIFY(!fixture.window.isVisible());
        texts = fixture.sheet.texts();
        rolls = fixture.window.rolls();
    }
    StartParts parts;
    const auto window = parts.start();
    QVERIFY(window->statusText().contains(QStringLiteral("Recover Last Character")));
    QAction* recover = menuAction(*window, QStringLiteral("File/Recover Last Character…"));
    QVERIFY(recover->isEnabled());
    parts.dialogs.kept = {Kept::Cancel, Kept::Recover};
    recover->trigger(); // cancelled: nothing changes
    QVERIFY(parts.sheet.texts() == freshTexts());
    QVERIFY(KeptCharacter::exists());

    recover->trigger();
    QCOMPARE(parts.dialogs.asked, (QStringList{"recover", "recover"}));
    QVERIFY(parts.sheet.texts() == texts);
    QVERIFY(window->rolls() == rolls);
    QCOMPARE(window->filePath(), QString());
    QVERIFY(window->session().isModified());
    QCOMPARE(parts.dialogs.kept.size(), 0);
    QVERIFY(window->statusText().contains(QStringLiteral("until it is saved")));
    QVERIFY(KeptCharacter::exists()); // until it is saved

    const QString path = files_.filePath(QStringLiteral("recovered.quillmere"));
    parts.dialogs.paths = {path};
    menuAction(*window, QStringLiteral("File/Save"))->trigger();
    QVERIFY(!KeptCharacter::exists());
    QVERIFY(!recover->isEnabled());
    QVERIFY(std::get<Character>(openSheetFile(path)).log == rolls);
}

void WindowKeptTest::decliningTheKeptCharacterRemovesIt() {
    {
        WindowFixture fixture;
        makeCharacter(fixture);
        fixture.window.close();
    }
    WindowFixture fixture;
    QAction* recover = menuAction(fixture.window, QStringLiteral("File/Recover Last Character…"));
    QVERIFY(recover->isEnabled());
    fixture.dialogs.kept = {Kept::Discard};
    recover->trigger();
    QVERIFY(!KeptCharacter::exists());
    QVERIFY(!recover->isEnabled());
    QVERIFY(fixture.window.statusText().contains(QStringLiteral("discarded")));
    QVERIFY(fixture.sheet.texts() == freshTexts());
    StartParts parts; // nothing is offered now
    const auto window = parts.start();
    QCOMPARE(window->statusText(), QString());
}

QTEST_MAIN(WindowKeptTest)
#include "test_window_kept.moc"
