// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the message box on the screen: the welcome comes before the
// sheet, the box is a plain modal note with one button, and closing the sheet
// ends the program.
#include "window/dialog_message_box.h"
#include "window/start_sheet.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

using namespace quillmere;

namespace {

const QString welcome = QStringLiteral(
    "Thank you for choosing this program to assist in generating your character.  Please follow "
    "the step-by-step instructions in the bottom right hand portion of this screen");

bool sheetWindowVisible() {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<const SheetWindow*>(widget) && widget->isVisible())
            return true;
    return false;
}

// What the user saw in the message box that was open when the timer fired.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QAbstractButton*>::size_type buttons = 0;
    QString buttonText;
    QMessageBox::ButtonRole buttonRole = QMessageBox::InvalidRole;
    Qt::WindowModality modality = Qt::NonModal;
    bool sheetVisible = true;
};

// Looks at the box once it is up and dismisses it: with a click on its button,
// or with the key given.
void inspectAndDismiss(SeenBox& seen, int key = 0) {
    QTimer::singleShot(0, qApp, [&seen, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->buttons().size();
        seen.buttonText = box->buttons().value(0)->text();
        seen.buttonRole = box->buttonRole(box->buttons().value(0));
        seen.modality = box->windowModality();
        seen.sheetVisible = sheetWindowVisible();
        if (key)
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        else
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietOffscreenLimits(); }
    void messageBoxIsAPlainModalNote_data();
    void messageBoxIsAPlainModalNote();
    void welcomeComesBeforeTheSheet();
    void closingTheSheetEndsTheProgram();
};

void StartTest::messageBoxIsAPlainModalNote_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key"); // dismissed with this key, or 0 for a click on OK
    QTest::newRow("race already chosen, clicked away")
        << "The character race has already been chosen" << 0;
    QTest::newRow("welcome with its two blanks, Enter") << welcome << int(Qt::Key_Return);
    QTest::newRow("markup stays text, Escape")
        << "<b>Elf</b> & <i>Dwarf</i>" << int(Qt::Key_Escape);
}

void StartTest::messageBoxIsAPlainModalNote() {
    QFETCH(QString, text);
    QFETCH(int, key);
    DialogMessageBox messages;
    SeenBox seen;
    inspectAndDismiss(seen, key);
    messages.show(text.toStdString()); // returns once dismissed

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Quillmere"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.buttonText, QStringLiteral("OK"));
    QCOMPARE(seen.buttonRole, QMessageBox::AcceptRole);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

void StartTest::welcomeComesBeforeTheSheet() {
    Sheet sheet;
    attachAbilityRules(sheet);
    int changes = 0;
    sheet.addListener([&](Field) { ++changes; });
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    DialogMessageBox messages;
    SeenBox seen;
    inspectAndDismiss(seen);

    const std::unique_ptr<SheetWindow> window = startSheet(sheet, messages, random, dialogs);

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, welcome);
    QVERIFY(!seen.sheetVisible);
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), window->findChild<QWidget*>(QStringLiteral("STG")));
    QCOMPARE(changes, 0); // the initial texts are simply there
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("PCRace"))->currentText(),
             QStringLiteral("Select Race"));
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("CLCAT"))->text(), QStringLiteral("0"));
}

void StartTest::closingTheSheetEndsTheProgram() {
    Sheet sheet;
    ScriptedMessageBox messages;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    const std::unique_ptr<SheetWindow> window = startSheet(sheet, messages, random, dialogs);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The event loop of the program ends when its only window closes, without
    // a question in between.
    QTimer::singleShot(0, window.get(), [&window] { window->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QCOMPARE(messages.shown, QStringList{welcome});
}

QTEST_MAIN(StartTest)
#include "test_start.moc"
