// SPDX-License-Identifier: GPL-3.0-or-later
// Rolling the way the table plays, and taking it back: the method chosen and
// remembered, the arranged roll, undo and redo of every step, edit and opened
// file, the unsaved mark following the history.
#include "file/sheet_file.h"
#include "window_fixture.h"

#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

using namespace quillmere;

namespace {

QAction* methodEntry(const QWidget& window, const QString& numeral) {
    QAction* menu = menuAction(window, QStringLiteral("Character/Rolling Method"));
    for (QAction* entry : menu->menu()->actions())
        if (entry->text().contains(QLatin1Char(' ') + numeral + QLatin1Char(':')))
            return entry;
    return nullptr;
}

const QUndoStack& historyOf(WindowFixture& fixture) {
    return *fixture.window.session().history();
}

// Every box shows its field, and the sheet holds exactly the texts given.
bool holds(const WindowFixture& fixture, const Sheet::Texts& texts, QString& why) {
    for (const FieldInfo& entry : fieldInfos)
        if (fixture.sheet.text(entry.field) != texts[indexOf(entry.field)]) {
            why = QStringLiteral("%1 is \"%2\", not \"%3\"")
                      .arg(QString::fromUtf8(entry.name),
                           QString::fromStdString(fixture.sheet.text(entry.field)),
                           QString::fromStdString(texts[indexOf(entry.field)]));
            return false;
        }
    return screenShowsTheSheet(fixture, why);
}

} // namespace

class WindowUndoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void methodIsChosenAndRemembered();
    void arrangedRoll_data();
    void arrangedRoll();
    void everyUseIsUndoneAndRedoneWhole_data();
    void everyUseIsUndoneAndRedoneWhole();
    void aUseThatChangesNothingLeavesNoEntry_data();
    void aUseThatChangesNothingLeavesNoEntry();
    void unsavedMarkFollowsTheHistory();
    void openingIsUndoneBackToTheSheetBefore();
    void boxesKeepNoHistoryOfTheirOwn();
    void editOverMoreThanACharacter_data();
    void editOverMoreThanACharacter();
    void historyIsBounded();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void WindowUndoTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void WindowUndoTest::init() {
    QSettings().clear();
}

// The menu offers the six methods by numeral and dice, one ticked; the one
// chosen is the next window's too, and each roll names it.
void WindowUndoTest::methodIsChosenAndRemembered() {
    {
        WindowFixture fixture;
        QAction* menu = menuAction(fixture.window, QStringLiteral("Character/Rolling Method"));
        QVERIFY(menu && menu->menu());
        emit menu->menu()->aboutToShow();
        QStringList entries;
        for (const QAction* entry : menu->menu()->actions()) {
            QVERIFY(entry->text().startsWith(QLatin1Char('&')));
            entries << entry->text().remove(QLatin1Char('&'));
            QVERIFY(entry->isCheckable());
        }
        // Each entry's mnemonic is its numeral's value.
        QCOMPARE(entries, (QStringList{"1 I: 3d6 for each ability, in order",
                                       "2 II: 3d6 twice for each ability, the better kept",
                                       "3 III: 3d6 six times, arranged",
                                       "4 IV: 3d6 twelve times, six kept and arranged",
                                       "5 V: 4d6, lowest dropped, arranged",
                                       "6 VI: every ability 8, 7d6 added as you choose"}));
        QVERIFY(methodEntry(fixture.window, "I")->isChecked());
        methodEntry(fixture.window, "II")->trigger();
    }
    WindowFixture next;
    QAction* menu = menuAction(next.window, QStringLiteral("Character/Rolling Method"));
    emit menu->menu()->aboutToShow();
    QVERIFY(methodEntry(next.window, "II")->isChecked());
    QVERIFY(!methodEntry(next.window, "I")->isChecked());
    next.random.scriptFaces({1, 1, 1, 6, 6, 6});
    act(next, QStringLiteral("click 1"));
    QCOMPARE(next.sheetText("STG"), QStringLiteral("18"));
    QCOMPARE(next.sheetText("RLMETH"), QStringLiteral("II"));
    QVERIFY(next.window.statusText().startsWith(
        QLatin1String("Rolled a new character by method II (3d6 twice for each ability, the "
                      "better kept): STR 18,")));
    QVERIFY(next.dialogs.asked.isEmpty()); // in order: nothing to arrange
}

void WindowUndoTest::arrangedRoll_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<std::vector<int>>("faces");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("abilities"); // STG..CHA after; the sheet's before when cancelled

    std::vector<int> pool;
    for (int score = 1; score <= 6; ++score)
        pool.insert(pool.end(), 3, score); // 3, 6, 9, 12, 15, 18
    QTest::newRow("III accepted as the player put it") << "III" << pool << true << "18 15 12 9 6 3";
    QTest::newRow("III cancelled: the sheet as it was")
        << "III" << pool << false << "11 11 11 11 11 11";
    std::vector<int> fours;
    for (int score = 1; score <= 6; ++score)
        fours.insert(fours.end(), {score, score, score, 1}); // the 1 dropped
    QTest::newRow("V, the lowest die dropped") << "V" << fours << true << "18 15 12 9 6 3";
}

// Methods III to VI ask the player before the sheet changes; accepted, the
// roll is written as any roll is, and is one entry of the history.
void WindowUndoTest::arrangedRoll() {
    QFETCH(QString, method);
    QFETCH(std::vector<int>, faces);
    QFETCH(bool, accepted);
    WindowFixture fixture;
    for (const char* field : {"STG", "DEX", "CON", "INL", "WIS", "CHA"})
        fixture.sheet.write(*fieldNamed(field), "11");
    methodEntry(fixture.window, method)->trigger();
    faces.insert(faces.end(), {2, 2, 2}); // Comeliness
    fixture.random.scriptFaces(faces);
    fixture.dialogs.arranger = [accepted](const AbilityRoll& roll) -> std::optional<Arrangement> {
        if (!accepted)
            return std::nullopt;
        Arrangement reversed;
        for (std::size_t i = 0; i < abilityCount; ++i)
            reversed.scoreOf[i] = abilityCount - 1 - i;
        Q_UNUSED(roll);
        return reversed;
    };
    const Sheet::Texts before = fixture.sheet.texts();

    act(fixture, QStringLiteral("click 1"));

    QCOMPARE(fixture.dialogs.asked, QStringList{QStringLiteral("arrange ") + method});
    QStringList shown;
    for (const char* field : {"STG", "DEX", "CON", "INL", "WIS", "CHA"})
        shown << fixture.sheetText(field);
    QTEST(shown.join(' '), "abilities");
    QString why;
    if (!accepted) {
        QVERIFY2(holds(fixture, before, why), qPrintable(why));
        QCOMPARE(historyOf(fixture).count(), 0);
        QVERIFY(fixture.window.statusText().contains(QLatin1String("not arranged")));
        return;
    }
    QCOMPARE(fixture.sheetText("RLMETH"), method);
    QCOMPARE(fixture.sheetText("COM"), QStringLiteral("6"));
    QCOMPARE(fixture.sheetText("STHP"), QStringLiteral("1")); // Strength 18's row
    QCOMPARE(historyOf(fixture).count(), 1);
    menuAction(fixture.window, QStringLiteral("Edit/Undo Generate Statistics"))->trigger();
    QVERIFY2(holds(fixture, before, why), qPrintable(why));
}

void WindowUndoTest::everyUseIsUndoneAndRedoneWhole_data() {
    QTest::addColumn<QStringList>("before"); // what the player did first
    QTest::addColumn<QStringList>("use");    // the use undone and redone
    QTest::addColumn<QString>("entry");      // as the Edit menu names it

    const QStringList rolled{"faces 6 6 6 5 5 5 4 4 4 3 3 3 4 4 4 5 5 5 1 1 1", "click 1"};
    QTest::newRow("a roll") << QStringList{"type STG 7", "type PCClass Mage", "click 3"} << rolled
                            << "Generate Statistics";
    QTest::newRow("a race accepted") << rolled + QStringList{"type PCRace Dwarf"}
                                     << QStringList{"click 2"} << "Racial Adjustment";
    QTest::newRow("a fighter with exceptional Strength")
        << rolled + QStringList{"type PCClass Fighter", "faces 57"} << QStringList{"click 3"}
        << "Class Adjustment";
    QTest::newRow("hit points and gold")
        << rolled + QStringList{"type PCClass Mage", "click 3", "faces 3 2"}
        << QStringList{"click 4"} << "Roll Hit Points and Gold";
    QTest::newRow("a burst of typing, rows and all")
        << QStringList{"type STG 9"} << QStringList{"type STG 15"} << "Edit of “Strength”";
    QTest::newRow("an alignment chosen from the list")
        << QStringList{} << QStringList{"choose PCAlign True Neutral"} << "Edit of “Alignment”";
}

// Undo puts every field back exactly as it was, derived texts included, and
// says so; redo puts back what the use made.
void WindowUndoTest::everyUseIsUndoneAndRedoneWhole() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, use);
    QFETCH(QString, entry);
    WindowFixture fixture;
    for (const QString& step : before)
        act(fixture, step);
    const Sheet::Texts start = fixture.sheet.texts();
    const int entries = historyOf(fixture).count();
    for (const QString& step : use)
        act(fixture, step);
    const Sheet::Texts made = fixture.sheet.texts();
    QVERIFY(made != start);
    QCOMPARE(historyOf(fixture).count(), entries + 1);

    QAction* undo = menuAction(fixture.window, QStringLiteral("Edit/Undo ") + entry);
    QVERIFY2(undo, qPrintable(historyOf(fixture).undoText()));
    undo->trigger();
    QString why;
    QVERIFY2(holds(fixture, start, why), qPrintable(why));
    QCOMPARE(fixture.window.statusText(), QStringLiteral("Undid %1.").arg(entry));

    menuAction(fixture.window, QStringLiteral("Edit/Redo ") + entry)->trigger();
    QVERIFY2(holds(fixture, made, why), qPrintable(why));
    QCOMPARE(fixture.window.statusText(), QStringLiteral("Redid %1.").arg(entry));
}

void WindowUndoTest::aUseThatChangesNothingLeavesNoEntry_data() {
    QTest::addColumn<QStringList>("saved"); // how the saved sheet came to be
    QTest::addColumn<QString>("click");
    const QStringList abilities{"type STG 12", "type CON 12", "type DEX 12",
                                "type INL 12", "type WIS 12", "type CHA 12"};
    QTest::newRow("a locked race clicked again")
        << abilities + QStringList{"type PCRace Human", "click 2"} << "click 2";
    QTest::newRow("a locked class clicked again")
        << abilities + QStringList{"type PCClass Fighter", "click 3"} << "click 3";
    QTest::newRow("an unknown class")
        << abilities + QStringList{"type PCClass Wizard"} << "click 3";
    QTest::newRow("a race whose minimums fail") << QStringList{"type PCRace Halfling"} << "click 2";
}

// A click on a saved sheet that changes nothing adds nothing to the history
// and leaves no unsaved mark.
void WindowUndoTest::aUseThatChangesNothingLeavesNoEntry() {
    QFETCH(QStringList, saved);
    QFETCH(QString, click);
    const QString path = files_.filePath(QStringLiteral("unchanged.quillmere"));
    {
        WindowFixture maker;
        for (const QString& step : saved)
            act(maker, step);
        QVERIFY(!saveSheetFile(maker.sheet.texts(), path));
    }
    WindowFixture fixture;
    QVERIFY(fixture.window.openFile(path));
    const Sheet::Texts opened = fixture.sheet.texts();
    const int entries = historyOf(fixture).count(); // the opening

    act(fixture, click);

    QVERIFY(fixture.sheet.texts() == opened);
    QCOMPARE(historyOf(fixture).count(), entries);
    QVERIFY(!fixture.window.isWindowModified());
}

// Saving marks the history clean; a change marks the window; undoing back to
// the saved sheet clears the mark and redoing sets it again.
void WindowUndoTest::unsavedMarkFollowsTheHistory() {
    const QString path = files_.filePath(QStringLiteral("marked.quillmere"));
    WindowFixture fixture;
    act(fixture, QStringLiteral("type WIS 9"));
    fixture.dialogs.paths = {path};
    menuAction(fixture.window, QStringLiteral("File/Save"))->trigger();
    QVERIFY(!fixture.window.isWindowModified());

    act(fixture, QStringLiteral("type WIS 14"));
    QVERIFY(fixture.window.isWindowModified());
    menuAction(fixture.window, QStringLiteral("Edit/Undo Edit of “Wisdom”"))->trigger();
    QCOMPARE(fixture.sheetText("WIS"), QStringLiteral("9"));
    QVERIFY(!fixture.window.isWindowModified());
    menuAction(fixture.window, QStringLiteral("Edit/Redo Edit of “Wisdom”"))->trigger();
    QVERIFY(fixture.window.isWindowModified());
    menuAction(fixture.window, QStringLiteral("Edit/Undo Edit of “Wisdom”"))->trigger();
    menuAction(fixture.window, QStringLiteral("Edit/Undo Edit of “Wisdom”"))->trigger();
    QCOMPARE(fixture.sheetText("WIS"), QString());
    QVERIFY(fixture.window.isWindowModified()); // before the save: not what is saved
}

// Opening a file is one entry: undone, the sheet before it is back, tied to
// its own file again; redone, the opened one.
void WindowUndoTest::openingIsUndoneBackToTheSheetBefore() {
    const QString first = files_.filePath(QStringLiteral("first.quillmere"));
    const QString second = files_.filePath(QStringLiteral("second.quillmere"));
    Sheet::Texts other = Sheet().texts();
    other[indexOf(Field::PCName)] = "Borin";
    QVERIFY(!saveSheetFile(other, second));
    WindowFixture fixture;
    act(fixture, QStringLiteral("type PCName Ilsabet"));
    fixture.dialogs.paths = {first};
    menuAction(fixture.window, QStringLiteral("File/Save"))->trigger();
    const Sheet::Texts mine = fixture.sheet.texts();

    QVERIFY(fixture.window.openFile(second));
    QCOMPARE(fixture.sheetText("PCName"), QStringLiteral("Borin"));
    QVERIFY(!fixture.window.isWindowModified());
    menuAction(fixture.window, QStringLiteral("Edit/Undo Open second.quillmere"))->trigger();
    QString why;
    QVERIFY2(holds(fixture, mine, why), qPrintable(why));
    QVERIFY(fixture.window.windowTitle().startsWith(QLatin1String("first.quillmere")));
    menuAction(fixture.window, QStringLiteral("Edit/Redo Open second.quillmere"))->trigger();
    QCOMPARE(fixture.sheetText("PCName"), QStringLiteral("Borin"));
    QVERIFY(fixture.window.windowTitle().startsWith(QLatin1String("second.quillmere")));
    QVERIFY(!fixture.window.isWindowModified());
}

// A box's own undo history stays empty, so nothing a box could undo by
// itself disagrees with the window's history; a megabyte pasted leaves
// nothing of it behind in the box.
void WindowUndoTest::boxesKeepNoHistoryOfTheirOwn() {
    WindowFixture fixture;
    auto* strength = fixture.control<QLineEdit>(QStringLiteral("STG"));
    act(fixture, QStringLiteral("type STG 15"));
    QVERIFY(!strength->isUndoAvailable());
    strength->setFocus();
    strength->end(false);
    strength->insert(QString(1 << 20, QLatin1Char('9')));
    QVERIFY(!strength->isUndoAvailable());
    QCOMPARE(fixture.sheet.text(Field::STG).size(), std::size_t{(1 << 20) + 2});
    auto* race = fixture.control<QComboBox>(QStringLiteral("PCRace"));
    act(fixture, QStringLiteral("type PCRace Elf"));
    QVERIFY(!race->lineEdit()->isUndoAvailable());
}

// A paste, a cut, typing or deleting over a selection and a drop, by the keys,
// by the box's own menu or by the mouse, each go in as one edit of the sheet
// and one entry of the history, and leave the box no history of its own.
void WindowUndoTest::editOverMoreThanACharacter_data() {
    // How: "keys SEQUENCE", "type TEXT", "menu ENTRY" (as Qt 6.4 words it,
    // untranslated) or "drop TEXT" at the cursor. The clipboard holds "--".
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start"); // of the selection, or the cursor
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("paste by the keys, at the cursor in a box") << "PCName"
                                                               << "Borin" << 2 << 0 << "keys Ctrl+V"
                                                               << "Bo--rin" << 4 << "--";
    QTest::newRow("paste by the keys, over a selection in a box")
        << "PCName"
        << "Borin" << 1 << 3 << "keys Ctrl+V"
        << "B--n" << 3 << "--";
    QTest::newRow("paste by the menu, at the end of a box") << "PCName"
                                                            << "Borin" << 5 << 0 << "menu &Paste"
                                                            << "Borin--" << 7 << "--";
    QTest::newRow("paste by the keys, over all of a picker") << "PCRace"
                                                             << "Elf" << 0 << 3 << "keys Ctrl+V"
                                                             << "--" << 2 << "--";
    QTest::newRow("paste by the menu, at the start of a picker")
        << "PCClass"
        << "Mage" << 0 << 0 << "menu &Paste"
        << "--Mage" << 2 << "--";
    QTest::newRow("cut by the keys") << "PCName"
                                     << "Borin" << 1 << 3 << "keys Ctrl+X"
                                     << "Bn" << 1 << "ori";
    QTest::newRow("cut by the menu, in a picker") << "PCRace"
                                                  << "Half-elf" << 4 << 4 << "menu Cu&t"
                                                  << "Half" << 4 << "-elf";
    QTest::newRow("delete by the menu") << "STG"
                                        << "1234" << 0 << 2 << "menu Delete"
                                        << "34" << 0 << "--";
    QTest::newRow("Backspace over a selection") << "STG"
                                                << "1234" << 1 << 2 << "keys Backspace"
                                                << "14" << 1 << "--";
    QTest::newRow("typing over a selection in a picker") << "PCClass"
                                                         << "Mage" << 0 << 4 << "type T"
                                                         << "T" << 1 << "--";
    QTest::newRow("drop in a box") << "PCPlayer"
                                   << "Anna" << 2 << 0 << "drop nn"
                                   << "Annnna" << 4 << "--";
}

void WindowUndoTest::editOverMoreThanACharacter() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, selected);
    QFETCH(QString, how);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    WindowFixture fixture;
    act(fixture, QStringLiteral("type %1 %2").arg(field, before));
    emit qApp->focusChanged(nullptr, nullptr); // the edit is not part of the typing
    const int entries = historyOf(fixture).count();
    QWidget* control = fixture.control(field);
    auto* picker = qobject_cast<QComboBox*>(control);
    QLineEdit* box = picker ? picker->lineEdit() : qobject_cast<QLineEdit*>(control);
    box->setSelection(start, selected);
    if (selected == 0)
        box->setCursorPosition(start);
    QApplication::clipboard()->setText(QStringLiteral("--"));

    const QString way = how.section(QLatin1Char(' '), 0, 0);
    const QString what = how.section(QLatin1Char(' '), 1);
    if (way == QLatin1String("keys")) {
        QTest::keySequence(control, QKeySequence(what));
    } else if (way == QLatin1String("type")) {
        QTest::keyClicks(control, what);
    } else if (way == QLatin1String("menu")) {
        QTimer::singleShot(0, [what] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* entry : menu->actions())
                if (entry->text().section(QLatin1Char('\t'), 0, 0) == what)
                    entry->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                                box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &event);
    } else {
        QMimeData dropped;
        dropped.setText(what);
        const QPoint at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QVERIFY(drop.isAccepted());
    }

    QCOMPARE(box->text(), after);
    QCOMPARE(fixture.sheetText(field), after);
    QCOMPARE(box->cursorPosition(), cursor);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QVERIFY(!box->isUndoAvailable());
    QCOMPARE(historyOf(fixture).count(), entries + 1);
    menuAction(fixture.window, historyOf(fixture).undoText().prepend(QStringLiteral("Edit/Undo ")))
        ->trigger();
    QCOMPARE(fixture.sheetText(field), before);
    QCOMPARE(box->text(), before);
}

// However long the session, the history keeps its last hundred entries.
void WindowUndoTest::historyIsBounded() {
    WindowFixture fixture;
    for (int i = 0; i < 150; ++i) {
        act(fixture, QStringLiteral("type WIS %1").arg(i % 17 + 1));
        emit qApp->focusChanged(nullptr, nullptr); // each a burst of its own
    }
    QCOMPARE(historyOf(fixture).count(), 100);
    QCOMPARE(historyOf(fixture).undoLimit(), 100);
}

QTEST_MAIN(WindowUndoTest)
#include "test_window_undo.moc"
