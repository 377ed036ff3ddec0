// SPDX-License-Identifier: GPL-3.0-or-later
// Honest rolls through the window: every die logged with the character, the
// table code's dice the same for the same code, player and attempt, undo
// logged and never taking a roll out, the log kept in the file, shown in the
// roll history and checked.
#include "check/check_rolls.h"
#include "dice/table_code_dice.h"
#include "file/sheet_file.h"
#include "window/roll_history_dialog.h"
#include "window_fixture.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace quillmere;

namespace {

const QString code = QStringLiteral("Wyvern's Rest");

// The table's code given through Character > Table Code…, for player Ann.
void playWithTheCode(WindowFixture& fixture) {
    act(fixture, QStringLiteral("type PCPlayer Ann"));
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("Character/Table Code…"))->trigger();
}

QString abilitiesShown(const WindowFixture& fixture) {
    QStringList shown;
    for (const char* field : {"STG", "DEX", "CON", "INL", "WIS", "CHA", "COM"})
        shown << fixture.sheetText(field);
    return shown.join(' ');
}

std::vector<int> facesOf(const RollEntry& entry) {
    std::vector<int> faces;
    for (const LoggedDie& die : entry.dice)
        faces.push_back(die.face);
    return faces;
}

} // namespace

class WindowRollsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyRollIsLoggedAndHolds();
    void theSameCodeAndPlayerRollTheSameFirstRoll();
    void undoIsLoggedAndNeverTakesARollOut();
    void aCancelledArrangementIsLoggedToo();
    void theClocksRollsCannotBeChecked();
    void theLogGoesWithTheFile();
    void rollHistoryShowsEveryRoll();
    void aPartyIsMadeFromTheFileMenu();
    void checkRollsChecksByTheTablesRules();
    void aPlayersNameIsWarnedAboutUnderACode_data();
    void aPlayersNameIsWarnedAboutUnderACode();
    void aRollUnderACodeAsksForThePlayerFirst_data();
    void aRollUnderACodeAsksForThePlayerFirst();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void WindowRollsTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void WindowRollsTest::init() {
    QSettings().clear();
}

// A character rolled, adjusted and given hit points and gold with the code:
// the log holds every die in order, the sheet what they gave, and the check
// of it all holds.
void WindowRollsTest::everyRollIsLoggedAndHolds() {
    WindowFixture fixture;
    playWithTheCode(fixture);
    act(fixture, QStringLiteral("click 1"));
    // Ann's first attempt with the code (worked out apart from the program).
    QCOMPARE(abilitiesShown(fixture), QStringLiteral("11 15 12 9 12 9 13"));
    for (const char* step :
         {"type PCRace Half-elf", "click 2", "type PCClass Fighter/Thief", "click 3", "click 4"})
        act(fixture, QString::fromLatin1(step));

    const RollLog& log = fixture.window.rolls();
    QCOMPARE(log.attempt, 1u);
    QCOMPARE(log.codeFingerprint, tableCodeFingerprint(code).toStdString());
    // The abilities, the race and the class chosen, hit points, gold
    // (Strength 10: no percentile).
    QCOMPARE(log.entries.size(), 5u);
    const RollEntry& abilities = log.entries[0];
    QCOMPARE(abilities.purpose, RollPurpose::AbilityScores);
    QCOMPARE(abilities.method, std::string("I"));
    QCOMPARE(abilities.firstDraw, std::optional<std::uint64_t>(0));
    QCOMPARE(facesOf(abilities),
             (std::vector<int>{2, 6, 3, 6, 3, 6, 5, 1, 6, 1, 3, 5, 6, 3, 3, 4, 1, 4, 5, 6, 2}));
    QCOMPARE(abilities.result, std::string("11 15 12 9 12 9 13"));
    QCOMPARE(log.entries[1].purpose, RollPurpose::Race);
    QCOMPARE(log.entries[1].choice, std::string("Half-elf"));
    QCOMPARE(log.entries[1].result, std::string("accepted"));
    QCOMPARE(log.entries[2].purpose, RollPurpose::Class);
    QCOMPARE(log.entries[2].choice, std::string("Fighter/Thief"));
    QCOMPARE(log.entries[2].result, std::string("applied"));
    QCOMPARE(log.entries[3].purpose, RollPurpose::HitPoints);
    QCOMPARE(log.entries[3].firstDraw, std::optional<std::uint64_t>(21)); // on from the roll
    QCOMPARE(log.entries[3].result, fixture.sheet.text(Field::PCHP));
    QCOMPARE(log.entries[3].choice, std::string("Fighter/Thief"));
    QCOMPARE(log.entries[4].purpose, RollPurpose::Gold);
    QCOMPARE(log.entries[4].result, fixture.sheet.text(Field::Text1));

    const RollCheck check = checkRolls(fixture.sheet.texts(), log, code);
    QVERIFY2(check.holds(), qPrintable(check.differences.join('\n')));
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    QCOMPARE(fixture.dialogs.informed.size(), 1);
    QVERIFY(fixture.dialogs.informed.front().startsWith(
        QLatin1String("Check Rolls: Every roll holds")));

    act(fixture, QStringLiteral("type STG 18"));
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    QVERIFY2(fixture.dialogs.informed.last().contains(
                 QLatin1String("Strength is 18; the roll gave 11: typed by hand")),
             qPrintable(fixture.dialogs.informed.last()));
}

// A new sheet with the same code and name gets the very same first roll; a
// second roll is the second attempt, with other dice.
void WindowRollsTest::theSameCodeAndPlayerRollTheSameFirstRoll() {
    QString first;
    {
        WindowFixture fixture;
        playWithTheCode(fixture);
        act(fixture, QStringLiteral("click 1"));
        first = abilitiesShown(fixture);
        act(fixture, QStringLiteral("click 1"));
        QCOMPARE(fixture.window.rolls().attempt, 2u);
        QVERIFY(abilitiesShown(fixture) != first);
    }
    WindowFixture again;
    playWithTheCode(again);
    act(again, QStringLiteral("click 1"));
    QCOMPARE(abilitiesShown(again), first);
    QCOMPARE(again.window.rolls().attempt, 1u);
}

// Undoing a roll puts the sheet back but logs that it was undone; nothing
// lowers the attempt, and the next roll is the next attempt.
void WindowRollsTest::undoIsLoggedAndNeverTakesARollOut() {
    WindowFixture fixture;
    playWithTheCode(fixture);
    act(fixture, QStringLiteral("click 1"));
    act(fixture, QStringLiteral("click 1"));
    menuAction(fixture.window, QStringLiteral("Edit/Undo Generate Statistics"))->trigger();
    QCOMPARE(abilitiesShown(fixture), QStringLiteral("11 15 12 9 12 9 13"));
    const RollLog& log = fixture.window.rolls();
    QCOMPARE(log.attempt, 2u);
    QCOMPARE(log.entries.size(), 3u);
    QCOMPARE(log.entries[2].purpose, RollPurpose::Undone);
    QCOMPARE(log.entries[2].step, std::optional<std::size_t>(1));
    menuAction(fixture.window, QStringLiteral("Edit/Redo Generate Statistics"))->trigger();
    QCOMPARE(log.entries.back().purpose, RollPurpose::Redone);
    act(fixture, QStringLiteral("click 1"));
    QCOMPARE(log.attempt, 3u);
    QCOMPARE(log.entries.back().attempt, 3u);
    QCOMPARE(log.entries.back().firstDraw, std::optional<std::uint64_t>(0));
}

// Dice the player saw count though the arrangement was cancelled.
void WindowRollsTest::aCancelledArrangementIsLoggedToo() {
    WindowFixture fixture;
    playWithTheCode(fixture);
    QSettings().setValue(QStringLiteral("rules/rollingMethod"), QStringLiteral("V"));
    fixture.dialogs.arranger = [](const AbilityRoll&) { return std::nullopt; };
    act(fixture, QStringLiteral("click 1"));
    const RollLog& log = fixture.window.rolls();
    QCOMPARE(log.attempt, 1u);
    QCOMPARE(log.entries.size(), 1u);
    QVERIFY(!log.entries[0].accepted);
    QCOMPARE(log.entries[0].method, std::string("V"));
    QCOMPARE(log.entries[0].dice.size(), 27u); // 6 × 4d6 and Comeliness' 3d6
    QCOMPARE(fixture.sheetText("STG"), QString());
}

// Without a code the clock rolls, and the log says those rolls cannot be checked.
void WindowRollsTest::theClocksRollsCannotBeChecked() {
    WindowFixture fixture;
    fixture.random.scriptFaces({3});
    act(fixture, QStringLiteral("click 1"));
    const RollLog& log = fixture.window.rolls();
    QCOMPARE(log.entries.size(), 1u);
    QVERIFY(!log.entries[0].firstDraw);
    QVERIFY(log.codeFingerprint.empty());
    const RollCheck check = checkRolls(fixture.sheet.texts(), log, code);
    QVERIFY(std::ranges::any_of(check.differences, [](const QString& said) {
        return said.contains(QLatin1String("not made with a table code"));
    }));
}

// Saved and opened again, the log is as it was; opening another file brings
// that character's log, and undoing the opening brings this one's back.
void WindowRollsTest::theLogGoesWithTheFile() {
    const QString path = files_.filePath(QStringLiteral("ann.quillmere"));
    WindowFixture fixture;
    playWithTheCode(fixture);
    act(fixture, QStringLiteral("click 1"));
    const RollLog rolled = fixture.window.rolls();
    fixture.dialogs.paths = {path};
    menuAction(fixture.window, QStringLiteral("File/Save"))->trigger();
    QVERIFY(std::get<Character>(openSheetFile(path)).log == rolled);

    const QString empty = files_.filePath(QStringLiteral("empty.quillmere"));
    QVERIFY(!saveSheetFile(Sheet().texts(), empty));
    QVERIFY(fixture.window.openFile(empty));
    QVERIFY(fixture.window.rolls() == RollLog());
    menuAction(fixture.window, QStringLiteral("Edit/Undo Open empty.quillmere"))->trigger();
    QVERIFY(fixture.window.rolls() == rolled);

    WindowFixture reopened;
    QVERIFY(reopened.window.openFile(path));
    QVERIFY(reopened.window.rolls() == rolled);
}

// The history is a table, newest last, each column named.
void WindowRollsTest::rollHistoryShowsEveryRoll() {
    WindowFixture fixture;
    playWithTheCode(fixture);
    act(fixture, QStringLiteral("click 1"));
    act(fixture, QStringLiteral("type PCClass Mage"));
    act(fixture, QStringLiteral("click 4"));
    menuAction(fixture.window, QStringLiteral("Character/Roll History"))->trigger();
    auto* history = fixture.window.findChild<RollHistoryDialog*>();
    QVERIFY(history && history->isVisible());
    const QTableWidget& table = history->table();
    QCOMPARE(table.rowCount(), 3);
    QStringList columns;
    for (int column = 0; column < table.columnCount(); ++column)
        columns << table.horizontalHeaderItem(column)->text();
    QCOMPARE(columns,
             (QStringList{"When", "For", "Attempt", "Method", "Dice", "Result", "Rolled by"}));
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("Abilities"));
    QCOMPARE(table.item(0, 4)->text(),
             QStringLiteral("d6: 2, 6, 3, 6, 3, 6, 5, 1, 6, 1, 3, 5, 6, 3, 3, 4, 1, 4, 5, 6, 2"));
    QCOMPARE(table.item(0, 6)->text(), QStringLiteral("table code, from draw 0"));
    QCOMPARE(table.item(2, 1)->text(), QStringLiteral("Gold"));
    QCOMPARE(table.currentRow(), 2); // the newest, where the reader starts
    QVERIFY(!table.accessibleName().isEmpty());
    // Every column whole at the size the window opens at.
    int columnsWide = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        columnsWide += table.columnWidth(column);
    QVERIFY2(table.viewport()->width() >= columnsWide,
             qPrintable(QStringLiteral("%1 < %2").arg(table.viewport()->width()).arg(columnsWide)));
    history->close();
}

// File > New Party…: the party asked for is made and written into the folder,
// each character holding under the code, and the window says what it wrote.
void WindowRollsTest::aPartyIsMadeFromTheFileMenu() {
    WindowFixture fixture;
    Dialogs::PartyOrder order;
    order.request.size = 4;
    order.request.method = RollingMethod::III;
    order.request.tableCode = code;
    order.request.players = QStringList{"Ann", "Bob", "Cy", "Di"};
    order.folder = files_.filePath(QStringLiteral("party"));
    fixture.dialogs.parties = {order};
    menuAction(fixture.window, QStringLiteral("File/New Party…"))->trigger();
    QCOMPARE(fixture.dialogs.informed.size(), 1);
    const QString said = fixture.dialogs.informed.front();
    QVERIFY2(said.startsWith(QStringLiteral("New Party: The party is in")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("• Party.pdf")));
    const QStringList made = QDir(order.folder).entryList({QStringLiteral("*.quillmere")});
    QCOMPARE(made.size(), 4);
    for (const QString& name : made) {
        const auto character =
            std::get<Character>(openSheetFile(QDir(order.folder).filePath(name)));
        const RollCheck check =
            checkRolls(character.texts, character.log, code, {RollingMethod::III, false, {}});
        QVERIFY2(check.holds(), qPrintable(check.report()));
    }
    // Check Files… checks the whole party at once, and sums it up.
    QStringList files;
    for (const QString& name : made)
        files << QDir(order.folder).filePath(name);
    fixture.dialogs.filesToCheck = files;
    fixture.dialogs.rulesToCheck = {RollingMethod::III, false, {}};
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    // The summary first, then each file below it; good news.
    QVERIFY2(fixture.dialogs.informed.last().startsWith(
                 QStringLiteral("Check Files: 4 of 4 characters hold.\n== ")),
             qPrintable(fixture.dialogs.informed.last()));
    QVERIFY(fixture.dialogs.informedGood.last());
    // The Player box names the table's players: one of them left without a
    // file does not hold.
    fixture.dialogs.rulesToCheck.player = QStringLiteral("ann, Bob, Cy, Di, Ed");
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    QVERIFY2(fixture.dialogs.informed.last().startsWith(
                 QStringLiteral("Check Files: 4 of 4 characters hold; no file is made for Ed.\n")),
             qPrintable(fixture.dialogs.informed.last()));
    QVERIFY(!fixture.dialogs.informedGood.last());

    // The same party again, into the same folder: refused, nothing written over.
    fixture.dialogs.parties = {order};
    menuAction(fixture.window, QStringLiteral("File/New Party…"))->trigger();
    QCOMPARE(fixture.dialogs.told.size(), 1);
    QVERIFY2(fixture.dialogs.told.front().contains(QStringLiteral("is there already")),
             qPrintable(fixture.dialogs.told.front()));
}

// File > Check Rolls… checks by the rules the game master states: a roll by
// method I where the table plays V does not hold.
void WindowRollsTest::checkRollsChecksByTheTablesRules() {
    WindowFixture fixture;
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("Character/Table Code…"))->trigger();
    act(fixture, QStringLiteral("type PCPlayer Ann"));
    act(fixture, QStringLiteral("click 1"));
    fixture.dialogs.tableCodes = {code, code};
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    QVERIFY2(
        fixture.dialogs.informed.last().startsWith(QStringLiteral("Check Rolls: Every roll holds")),
        qPrintable(fixture.dialogs.informed.last()));
    fixture.dialogs.rulesToCheck.method = RollingMethod::V;
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    QVERIFY2(!fixture.dialogs.informed.last().startsWith(
                 QStringLiteral("Check Rolls: Every roll holds")),
             qPrintable(fixture.dialogs.informed.last()));
    // The Player box: the table spells the player otherwise than the sheet.
    fixture.dialogs.rulesToCheck = {};
    fixture.dialogs.rulesToCheck.player = QStringLiteral("Anne");
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("File/Check Rolls…"))->trigger();
    QVERIFY2(fixture.dialogs.informed.last().contains(
                 QStringLiteral("the sheet's player “Ann” is not “Anne” as the table spells it")),
             qPrintable(fixture.dialogs.informed.last()));
    QVERIFY(fixture.dialogs.asked.contains(QStringLiteral("check ") + code));
}

void WindowRollsTest::aPlayersNameIsWarnedAboutUnderACode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("a Cyrillic look-alike")
        << QStringLiteral("\u0410nn")
        << "Under the table code, the player's name mixes Latin and "
           "Cyrillic letters: a check will report it.";
    QTest::newRow("changed after rolling")
        << QStringLiteral("Anne")
        << "The dice were made for the player “Ann”: a check will report that they were made "
           "for another player's name.";
    QTest::newRow("the same name") << QStringLiteral("Ann") << "";
}

// Under a table code, the Player box says at once what a check would report.
void WindowRollsTest::aPlayersNameIsWarnedAboutUnderACode() {
    QFETCH(QString, typed);
    QFETCH(QString, said);
    WindowFixture fixture;
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("Character/Table Code…"))->trigger();
    act(fixture, QStringLiteral("type PCPlayer Ann"));
    act(fixture, QStringLiteral("click 1"));
    // Typed a letter at a time, as a keyboard of any script types it.
    QWidget* box = fixture.control(QStringLiteral("PCPlayer"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QChar letter : typed) {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QCOMPARE(fixture.shown(QStringLiteral("PCPlayer")), typed);
    QCOMPARE(fixture.window.statusText(), said);
}

void WindowRollsTest::aRollUnderACodeAsksForThePlayerFirst_data() {
    QTest::addColumn<QStringList>("answers"); // the names given when asked; none: cancel
    QTest::addColumn<QString>("abilities");   // shown after the roll
    QTest::addColumn<QString>("inForce");     // the status bar's lasting part after it
    QTest::newRow("named when asked") << QStringList{"Ann"} << "11 15 12 9 12 9 13"
                                      << "Table code in force for Ann";
    QTest::newRow("cancelled") << QStringList{} << "      "
                               << "Table code in force: no player named";
}

// Under a code, a roll with the Player box empty asks for the name first: the
// dice are then the ones the check makes for that name. The status bar says
// all along that the code is in force, and for whom.
void WindowRollsTest::aRollUnderACodeAsksForThePlayerFirst() {
    QFETCH(QStringList, answers);
    QFETCH(QString, abilities);
    QFETCH(QString, inForce);
    WindowFixture fixture;
    const auto* label = fixture.window.findChild<QLabel*>(QStringLiteral("tableCodeInForce"));
    QVERIFY(label && label->isHidden());
    fixture.dialogs.tableCodes = {code};
    menuAction(fixture.window, QStringLiteral("Character/Table Code…"))->trigger();
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("Table code in force: no player named"));

    fixture.dialogs.playerNames = answers;
    act(fixture, QStringLiteral("click 1"));
    QVERIFY(fixture.dialogs.asked.contains(QStringLiteral("player name")));
    QCOMPARE(abilitiesShown(fixture).trimmed(), abilities.trimmed());
    QCOMPARE(label->text(), inForce);
    if (answers.isEmpty()) {
        QVERIFY(fixture.window.rolls().entries.empty());
        QVERIFY(fixture.window.statusText().startsWith(QLatin1String("Nothing was rolled")));
        return;
    }
    // Undo takes the roll back, then the name: an edit of its own.
    fixture.window.session().history()->undo();
    fixture.window.session().history()->undo();
    QCOMPARE(fixture.sheetText(QStringLiteral("PCPlayer")), QString());
    fixture.window.session().history()->redo();
    fixture.window.session().history()->redo();
    const RollCheck check = checkRolls(fixture.sheet.texts(), fixture.window.rolls(), code);
    QVERIFY2(check.holds(), qPrintable(check.differences.join('\n')));

    // Leaving the code hides the lasting part again.
    fixture.dialogs.tableCodes = {QString()};
    menuAction(fixture.window, QStringLiteral("Character/Table Code…"))->trigger();
    QVERIFY(label->isHidden());
}

QTEST_MAIN(WindowRollsTest)
#include "test_window_rolls.moc"
