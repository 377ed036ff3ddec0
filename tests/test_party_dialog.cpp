// SPDX-License-Identifier: GPL-3.0-or-later
// File > New Party… judges the order before anything is made: the dialog on
// the screen keeps what was typed and says beside the field what to change,
// no progress window shows while a refusal is told, and a good order makes
// the party.
#include "window/dialogs.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace quillmere;

namespace {

// Whether a progress window is there anywhere in the program, shown or
// about to be.
bool progressShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<const QProgressDialog*>(widget))
            return true;
    return false;
}

} // namespace

class PartyDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aRefusalKeepsTheDialogAndItsValues_data();
    void aRefusalKeepsTheDialogAndItsValues();
    void aRefusalIsToldWithoutAProgressWindow_data();
    void aRefusalIsToldWithoutAProgressWindow();
    void anyAlignmentIsAChoice_data();
    void anyAlignmentIsAChoice();

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
};

void PartyDialogTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void PartyDialogTest::aRefusalKeepsTheDialogAndItsValues_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("field");   // refused, and focused
    QTest::addColumn<QString>("refusal"); // part of what is said beside it
    QTest::addColumn<QString>("fixed");   // what the field then takes
    const QString folder = files_.filePath(QStringLiteral("party"));
    QTest::newRow("a player missing under a code") << "three owls"
                                                   << "Ann, Bob, Cy, Di" << folder << "players"
                                                   << "5 players' names"
                                                   << "Ann, Bob, Cy, Di, Eve";
    QTest::newRow("no folder") << ""
                               << ""
                               << ""
                               << "folder"
                               << "Choose the folder to write the party into." << folder;
}

void PartyDialogTest::aRefusalKeepsTheDialogAndItsValues() {
    QFETCH(QString, code);
    QFETCH(QString, players);
    QFETCH(QString, folder);
    QFETCH(QString, field);
    QFETCH(QString, refusal);
    QFETCH(QString, fixed);
    QWidget window;
    window.show();
    ScreenDialogs screen;
    bool judged = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto check = [&] {
            dialog->findChild<QSpinBox*>(QStringLiteral("partySize"))->setValue(5);
            dialog->findChild<QLineEdit*>(QStringLiteral("tableCode"))->setText(code);
            dialog->findChild<QLineEdit*>(QStringLiteral("players"))->setText(players);
            dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->setText(folder);
            auto* refused = dialog->findChild<QLineEdit*>(field);
            const auto* said = dialog->findChild<QLabel*>(field + QStringLiteral("Refusal"));
            QVERIFY(said && !said->isVisible());
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QVERIFY(said->isVisible());
            QVERIFY2(said->text().contains(refusal), qPrintable(said->text()));
            QCOMPARE(refused->accessibleDescription(), said->text());
            QCOMPARE(dialog->focusWidget(), refused);
            QVERIFY(!progressShown());
            // Everything typed is still there.
            QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("partySize"))->value(), 5);
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("tableCode"))->text(), code);
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("players"))->text(), players);
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("folder"))->text(), folder);
            refused->setText(fixed);
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
            judged = true;
        };
        check();
        if (dialog->isVisible()) // a check failed: the dialog goes all the same
            dialog->reject();
    });
    const std::optional<Dialogs::PartyOrder> order = screen.askParty(&window, PartyRequest{});
    QVERIFY(judged);
    QVERIFY(order);
    QCOMPARE(order->request.size, 5);
    QCOMPARE(order->folder, field == QLatin1String("folder") ? fixed : folder);
}

void PartyDialogTest::aRefusalIsToldWithoutAProgressWindow_data() {
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("made");
    QTest::newRow("a player missing")
        << QStringList{"Ann", "Bob", "Cy", "Di"} << "5 players' names" << false;
    QTest::newRow("made") << QStringList{"Ann", "Bob", "Cy", "Di", "Eve"} << "" << true;
    QTest::newRow("made again into the same folder")
        << QStringList{"Ann", "Bob", "Cy", "Di", "Eve"} << "is there already" << true;
}

// A refusal told by the window, of an order its dialog let through, and a
// failure to write the party, each come with no progress window under them.
void PartyDialogTest::aRefusalIsToldWithoutAProgressWindow() {
    QFETCH(QStringList, players);
    QFETCH(QString, told);
    QFETCH(bool, made);
    WindowFixture fixture;
    fixture.window.show();
    Dialogs::PartyOrder order;
    order.request.size = 5;
    order.request.tableCode = QStringLiteral("three owls");
    order.request.players = players;
    order.folder = files_.filePath(QStringLiteral("told"));
    fixture.dialogs.parties = {order};
    bool progressUnderTheBox = false;
    fixture.dialogs.onTell = [&] { progressUnderTheBox = progressShown(); };
    menuAction(fixture.window, QStringLiteral("File/New Party…"))->trigger();
    QVERIFY(!progressUnderTheBox);
    QCOMPARE(fixture.dialogs.told.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(fixture.dialogs.told.front().contains(told),
                 qPrintable(fixture.dialogs.told.front()));
    QCOMPARE(QDir(order.folder).entryList({QStringLiteral("*.quillmere")}).size(), made ? 5 : 0);
    QCOMPARE(fixture.dialogs.informed.size(), told.isEmpty() ? 1 : 0);
}

void PartyDialogTest::anyAlignmentIsAChoice_data() {
    QTest::addColumn<bool>("chosen"); // by its mnemonic
    QTest::newRow("good and neutral, as a party starts") << false;
    QTest::newRow("any the class allows") << true;
}

// Off unless chosen, reached by Alt+A and ticked by Space, named for a screen
// reader, and in the order the dialog gives.
void PartyDialogTest::anyAlignmentIsAChoice() {
    QFETCH(bool, chosen);
    QWidget window;
    window.show();
    ScreenDialogs screen;
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto check = [&] {
            auto* any = dialog->findChild<QCheckBox*>(QStringLiteral("anyAlignment"));
            QVERIFY(any);
            QVERIFY(!any->isChecked());
            QVERIFY(!any->accessibleName().isEmpty());
            dialog->findChild<QLineEdit*>(QStringLiteral("folder"))
                ->setText(files_.filePath(QStringLiteral("any")));
            if (chosen) {
                dialog->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                // The mnemonic reaches the box; Space then ticks it, as
                // the mnemonic's own click does a moment later.
                QTest::keyClick(QApplication::focusWidget(), 'a', Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget(), any);
                QTest::keyClick(any, Qt::Key_Space);
            }
            QCOMPARE(any->isChecked(), chosen);
            QTest::keyClick(dialog, Qt::Key_Return);
            seen = true;
        };
        check();
        if (dialog->isVisible()) // a check failed: the dialog goes all the same
            dialog->reject();
    });
    const std::optional<Dialogs::PartyOrder> order = screen.askParty(&window, PartyRequest{});
    QVERIFY(seen);
    QVERIFY(order);
    QCOMPARE(order->request.anyAlignment, chosen);
}

QTEST_MAIN(PartyDialogTest)
#include "test_party_dialog.moc"
