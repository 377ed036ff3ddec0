// SPDX-License-Identifier: GPL-3.0-or-later
// The Thieving Skills dialog: every part of each skill shown, the points given
// from the keyboard alone, points beyond a bound shown as typed and refused
// with the bound beside them, OK only within the limits and asking about
// points left unspent, Cancel leaving nothing, and every control named for a
// screen reader.
#include "scripted_dialogs.h"
#include "sheet_fixture.h"
#include "window/thieving_skills_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace quillmere;

namespace {

// A Halfling Thief with Dexterity 17.
void prepare(Sheet& sheet, const char* characterClass = "Thief") {
    sheet.write(Field::DEX, "17");
    sheet.write(Field::RAFLG, "1");
    sheet.write(Field::PCRaceT, "Halfling");
    sheet.write(Field::PCClass, characterClass);
}

QString shownTotal(const ThievingSkillsDialog& dialog, const char* field) {
    return dialog.findChild<QLabel*>(QString::fromLatin1(field))->text();
}

QString pointsLeft(const ThievingSkillsDialog& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("pointsLeft"))->text();
}

// Replaces a box's points the way a user does: select all, type.
void typeInto(const ThievingSkillsDialog& dialog, const QString& box, const QString& text) {
    auto* target = dialog.findChild<QSpinBox*>(box);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, text);
}

} // namespace

class ThievingSkillsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsEveryPartAndFollowsThePoints();
    void keyboardAloneGivesThePoints();
    void okOnlyWithinTheLimits();
    void pointsBeyondABoundAreRefusedAsTyped_data();
    void pointsBeyondABoundAreRefusedAsTyped();
    void okWithPointsUnspentAsks_data();
    void okWithPointsUnspentAsks();
    void cancelGivesNothing();
    void everyControlIsNamed();
};

void ThievingSkillsDialogTest::showsEveryPartAndFollowsThePoints() {
    RecordedSheet s;
    prepare(s.sheet);
    ScriptedDialogs dialogs;
    ThievingSkillsDialog dialog(s.sheet, dialogs);
    QCOMPARE(shownTotal(dialog, "TSPP"), QStringLiteral("25%"));
    QCOMPARE(shownTotal(dialog, "TSRL"), QStringLiteral("0%")); // −5 shows as 0
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("pointsLeft"))->text(),
             QStringLiteral("Points left: 60 of 60"));
    dialog.findChild<QSpinBox*>(QStringLiteral("TPPP"))->setValue(20);
    QCOMPARE(shownTotal(dialog, "TSPP"), QStringLiteral("45%"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("pointsLeft"))->text(),
             QStringLiteral("Points left: 40 of 60"));
    // The parts, as a screen reader names them.
    QStringList parts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->accessibleName().startsWith(QStringLiteral("Hide in Shadows ")))
            parts << label->accessibleName();
    QCOMPARE(parts, (QStringList{"Hide in Shadows base: 5", "Hide in Shadows race: +15",
                                 "Hide in Shadows Dexterity: +5", "Hide in Shadows total: 25%"}));
    // A Bard has four skills.
    Sheet bard;
    attachAbilityRules(bard);
    prepare(bard, "Bard");
    ThievingSkillsDialog bardDialog(bard, dialogs);
    QCOMPARE(bardDialog.findChildren<QSpinBox*>().size(), 4);
    QVERIFY(!bardDialog.findChild<QSpinBox*>(QStringLiteral("TPOL")));
}

// Tab from box to box, the arrow keys and digits set the points, Return is OK
// (and the points left are left so).
void ThievingSkillsDialogTest::keyboardAloneGivesThePoints() {
    RecordedSheet s;
    prepare(s.sheet);
    ScriptedDialogs dialogs;
    dialogs.unspentLeft = {true};
    ThievingSkillsDialog dialog(s.sheet, dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    auto* first = dialog.findChild<QSpinBox*>(QStringLiteral("TPPP"));
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(first, QStringLiteral("30"));
    QTest::keyClick(first, Qt::Key_Tab);
    auto* second = dialog.findChild<QSpinBox*>(QStringLiteral("TPOL"));
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Up);
    QTest::keyClick(second, Qt::Key_Up);
    QTest::keyClick(second, Qt::Key_Return);
    QCOMPARE(dialogs.asked, QStringList{"unspent 28 of 60"});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.points(), (SkillValues{30, 2, 0, 0, 0, 0, 0, 0}));
}

void ThievingSkillsDialogTest::okOnlyWithinTheLimits() {
    RecordedSheet s;
    prepare(s.sheet);
    ScriptedDialogs dialogs;
    ThievingSkillsDialog dialog(s.sheet, dialogs);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (const char* box : {"TPPP", "TPOL", "TPFT"})
        dialog.findChild<QSpinBox*>(QString::fromLatin1(box))->setValue(25);
    QVERIFY(!ok->isEnabled()); // 75 of 60
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("TPFTBound"))->text().contains("60"));
    dialog.findChild<QSpinBox*>(QStringLiteral("TPFT"))->setValue(10);
    QVERIFY(ok->isEnabled());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("TPFTBound"))->text().isEmpty());
}

void ThievingSkillsDialogTest::pointsBeyondABoundAreRefusedAsTyped_data() {
    QTest::addColumn<QStringList>("typed"); // "BOX POINTS", in turn
    QTest::addColumn<QString>("box");       // the box looked at
    QTest::addColumn<QString>("bound");     // beside it; empty: none
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("left");
    QTest::newRow("35 typed, not cut to 3") << QStringList{"TPPP 35"} << "TPPP"
                                            << "No more than 30 to one skill"
                                            << "25%"
                                            << "Points left: 60 of 60";
    QTest::newRow("beyond the 60 in all: the points left stop at 0")
        << QStringList{"TPPP 30", "TPOL 30", "TPFT 15"} << "TPFT"
        << "No more than 60 in all"
        << "10%"
        << "Points left: 0 of 60";
    QTest::newRow("room made elsewhere: the refused points are taken")
        << QStringList{"TPPP 30", "TPOL 30", "TPFT 15", "TPPP 15"} << "TPFT"
        << ""
        << "25%"
        << "Points left: 0 of 60";
    QTest::newRow("the refused box mended") << QStringList{"TPPP 35", "TPPP 30"} << "TPPP"
                                            << ""
                                            << "55%"
                                            << "Points left: 30 of 60";
}

// The box shows what was typed, the bound is said beside it, and nothing
// refused counts: not in its total, not in the points left, not for OK.
void ThievingSkillsDialogTest::pointsBeyondABoundAreRefusedAsTyped() {
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    QFETCH(QString, bound);
    QFETCH(QString, total);
    QFETCH(QString, left);
    RecordedSheet s;
    prepare(s.sheet);
    ScriptedDialogs dialogs;
    ThievingSkillsDialog dialog(s.sheet, dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString& step : typed)
        typeInto(dialog, step.section(' ', 0, 0), step.section(' ', 1));
    auto* spin = dialog.findChild<QSpinBox*>(box);
    QCOMPARE(spin->text(), typed.filter(box).last().section(' ', 1));
    QCOMPARE(dialog.findChild<QLabel*>(box + "Bound")->text(), bound);
    QCOMPARE(spin->accessibleDescription(), bound);
    QCOMPARE(shownTotal(dialog, qPrintable(box.replace(1, 1, 'S'))), total);
    QCOMPARE(pointsLeft(dialog), left);
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(),
             bound.isEmpty());
}

void ThievingSkillsDialogTest::okWithPointsUnspentAsks_data() {
    QTest::addColumn<int>("given"); // to Pick Pockets and Open Locks each
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("all spent: no question") << 30 << QList<bool>{} << QStringList{} << true;
    QTest::newRow("10 unspent, left so")
        << 25 << QList<bool>{true} << QStringList{"unspent 10 of 60"} << true;
    QTest::newRow("10 unspent, back to spend them")
        << 25 << QList<bool>{false} << QStringList{"unspent 10 of 60"} << false;
}

void ThievingSkillsDialogTest::okWithPointsUnspentAsks() {
    QFETCH(int, given);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, accepted);
    RecordedSheet s;
    prepare(s.sheet);
    ScriptedDialogs dialogs;
    dialogs.unspentLeft = answers;
    ThievingSkillsDialog dialog(s.sheet, dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* box : {"TPPP", "TPOL"})
        dialog.findChild<QSpinBox*>(QString::fromLatin1(box))->setValue(given);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialogs.asked, asked);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted); // back in the dialog, the points as they were
    QCOMPARE(dialog.points()[0], given);
}

void ThievingSkillsDialogTest::cancelGivesNothing() {
    RecordedSheet s;
    prepare(s.sheet);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ThievingSkillsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QSpinBox*>(QStringLiteral("TPPP"))->setValue(10);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    s.sheet.startRecording();
    ScriptedDialogs dialogs;
    QCOMPARE(distributeThievingPoints(nullptr, s.sheet, dialogs), std::nullopt);
    QVERIFY(s.sheet.stopRecording().empty());
}

void ThievingSkillsDialogTest::everyControlIsNamed() {
    RecordedSheet s;
    prepare(s.sheet);
    ScriptedDialogs dialogs;
    ThievingSkillsDialog dialog(s.sheet, dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QWidget*> focusable;
    for (QSpinBox* box : dialog.findChildren<QSpinBox*>())
        focusable << box;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        focusable << button;
    QCOMPARE(focusable.size(), 8 + 2);
    for (QWidget* widget : focusable) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->metaObject()->className()));
    }
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("TPCW"))->accessibleName(),
             QStringLiteral("Climb Walls points"));
}

QTEST_MAIN(ThievingSkillsDialogTest)
#include "test_thieving_skills_dialog.moc"
