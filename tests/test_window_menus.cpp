// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: every entry and every shortcut does what it names, every
// entry has a mnemonic of its own and a name a screen reader can read, and
// the step buttons show their shortcuts.
#include "window/settings.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace quillmere;

namespace {

// Closes the next modal box that comes up and says what it was titled and,
// for a message box, what it said.
void closeNextBox(QString& title, QString& text) {
    QTimer::singleShot(0, qApp, [&title, &text] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            if (const auto* message = qobject_cast<QMessageBox*>(box))
                text = message->text();
            else
                for (const QLabel* label : box->findChildren<QLabel*>())
                    text += label->text();
            // The whole title fits the box's width.
            QVERIFY(box->width() > box->fontMetrics().horizontalAdvance(title) + 60 ||
                    qobject_cast<QMessageBox*>(box));
            box->close();
        }
    });
}

} // namespace

class WindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesAndShortcutsDoWhatTheyName_data();
    void entriesAndShortcutsDoWhatTheyName();
    void helpEntriesShowTheirBoxes_data();
    void helpEntriesShowTheirBoxes();
    void everyEntryHasItsOwnMnemonicAndAName();
    void stepButtonsShowTheirShortcuts();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void WindowMenusTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void WindowMenusTest::entriesAndShortcutsDoWhatTheyName_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("earlier"); // an entry triggered first, if any
    // Qt's standard keys where the desktop has them; the offscreen platform
    // has none for Save As and Quit, so these are the common ones.
    QTest::newRow("Open") << "File/Open…" << QKeySequence(Qt::CTRL | Qt::Key_O) << "asked to open"
                          << "";
    QTest::newRow("Save, untitled")
        << "File/Save" << QKeySequence(Qt::CTRL | Qt::Key_S) << "asked to save"
        << "";
    QTest::newRow("Save As") << "File/Save As…" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                             << "asked to save"
                             << "";
    QTest::newRow("Quit") << "File/Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "closed"
                          << "";
    QTest::newRow("Export as PDF")
        << "File/Export as PDF…" << QKeySequence(Qt::CTRL | Qt::Key_E) << "asked for a PDF"
        << "";
    QTest::newRow("Print") << "File/Print…" << QKeySequence(Qt::CTRL | Qt::Key_P)
                           << "asked to print"
                           << "";
    QTest::newRow("Copy as text") << "Edit/Copy Character as Text"
                                  << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "copied"
                                  << "";
    QTest::newRow("Generate Statistics")
        << "Character/Generate Statistics" << QKeySequence(Qt::CTRL | Qt::Key_1) << "rolled"
        << "";
    QTest::newRow("Racial Adjustment")
        << "Character/Racial Adjustment" << QKeySequence(Qt::CTRL | Qt::Key_2) << "race accepted"
        << "";
    QTest::newRow("Class Adjustment")
        << "Character/Class Adjustment" << QKeySequence(Qt::CTRL | Qt::Key_3) << "class accepted"
        << "";
    QTest::newRow("Roll Hit Points and Gold")
        << "Character/Roll Hit Points and Gold" << QKeySequence(Qt::CTRL | Qt::Key_4)
        << "hit points rolled"
        << "Character/Class Adjustment";
}

void WindowMenusTest::entriesAndShortcutsDoWhatTheyName() {
    QFETCH(QString, entry);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, effect);
    QFETCH(QString, earlier);
    for (const bool byKeys : {false, true}) {
        WindowFixture fixture;
        fixture.window.show();
        fixture.window.activateWindow(); // a display without a window manager activates nothing
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.sheet.write(Field::PCRace, "Human");
        fixture.sheet.write(Field::PCClass, "Fighter");
        fixture.sheet.write(Field::STG, "12");
        fixture.sheet.write(Field::CON, "12");
        if (!earlier.isEmpty())
            menuAction(fixture.window, earlier)->trigger();
        QApplication::clipboard()->clear();
        // With the focus in a box, as it mostly is: the box must not keep the keys.
        fixture.control(QStringLiteral("WIS"))->setFocus();
        QAction* action = menuAction(fixture.window, entry);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), keys);
        if (byKeys)
            QTest::keySequence(QApplication::focusWidget(), keys);
        else
            action->trigger();

        QString happened;
        if (!fixture.window.isVisible())
            happened = QStringLiteral("closed");
        else if (fixture.dialogs.asked.value(0).startsWith(QLatin1String("open ")))
            happened = QStringLiteral("asked to open");
        else if (fixture.dialogs.asked.value(0).startsWith(QLatin1String("save ")))
            happened = QStringLiteral("asked to save");
        else if (fixture.dialogs.asked.value(0).startsWith(QLatin1String("pdf ")))
            happened = QStringLiteral("asked for a PDF");
        else if (fixture.dialogs.asked.value(0) == QLatin1String("print"))
            happened = QStringLiteral("asked to print");
        else if (QApplication::clipboard()->text().startsWith(QLatin1String("Quillmere")))
            happened = QStringLiteral("copied");
        else if (fixture.random.draws == 21)
            happened = QStringLiteral("rolled");
        else if (fixture.sheetText("RAFLG") == QLatin1String("1"))
            happened = QStringLiteral("race accepted");
        else if (fixture.sheetText("HPFLG") == QLatin1String("1"))
            happened = QStringLiteral("hit points rolled");
        else if (fixture.sheetText("CLFLG") == QLatin1String("1"))
            happened = QStringLiteral("class accepted");
        QCOMPARE(happened, effect);
    }
}

void WindowMenusTest::helpEntriesShowTheirBoxes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("mentions"); // said in the box, among the rest
    QTest::newRow("shortcuts") << "Help/Keyboard Shortcuts"
                               << "Keyboard Shortcuts"
                               << QStringList{"Generate Statistics", "Ctrl+1",
                                              "Roll Hit Points and Gold", "Ctrl+4"};
    QTest::newRow("about") << "Help/About Quillmere"
                           << "About Quillmere" << QStringList{};
    QTest::newRow("about Qt") << "Help/About Qt"
                              << "About Qt" << QStringList{};
}

void WindowMenusTest::helpEntriesShowTheirBoxes() {
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QStringList, mentions);
    WindowFixture fixture;
    fixture.window.show();
    QString shown;
    QString text;
    closeNextBox(shown, text);
    menuAction(fixture.window, entry)->trigger();
    QCOMPARE(shown, title);
    for (const QString& mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention));
}

void WindowMenusTest::everyEntryHasItsOwnMnemonicAndAName() {
    WindowFixture fixture;
    QMenuBar* bar = fixture.window.menuBar();
    QList<QList<QAction*>> levels{bar->actions()};
    for (QAction* top : bar->actions())
        levels.append(top->menu()->actions());
    for (const QList<QAction*>& actions : levels) {
        QList<QChar> mnemonics;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            const QChar mnemonic = text.at(amp + 1).toLower();
            QVERIFY2(!mnemonics.contains(mnemonic), qPrintable(text));
            mnemonics.append(mnemonic);
        }
    }
    // What a screen reader reads for each entry of the bar.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(accessible->role(), QAccessible::MenuBar);
    QCOMPARE(accessible->childCount(), 4);
    for (int i = 0; i < accessible->childCount(); ++i)
        QVERIFY(!accessible->child(i)->text(QAccessible::Name).isEmpty());
}

void WindowMenusTest::stepButtonsShowTheirShortcuts() {
    WindowFixture fixture;
    QCOMPARE(fixture.control("Command1")->toolTip(),
             QStringLiteral("Roll the seven abilities for a new character (Ctrl+1)"));
    QVERIFY(fixture.control("Command2")->toolTip().endsWith(QLatin1String("(Ctrl+2)")));
    QVERIFY(fixture.control("Command3")->toolTip().endsWith(QLatin1String("(Ctrl+3)")));
    QVERIFY(fixture.control("Command4")->toolTip().endsWith(QLatin1String("(Ctrl+4)")));
}

QTEST_MAIN(WindowMenusTest)
#include "test_window_menus.moc"
