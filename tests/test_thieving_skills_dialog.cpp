// SPDX-License-Identifier: GPL-3.0-or-later
// The Thieving Skills dialog: every part of each skill shown, the points given
// from the keyboard alone, OK only within the limits, Cancel leaving nothing,
// and every control named for a screen reader.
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

} // namespace

class ThievingSkillsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsEveryPartAndFollowsThePoints();
    void keyboardAloneGivesThePoints();
    void okOnlyWithinTheLimits();
    void cancelGivesNothing();
    void everyControlIsNamed();
};

void ThievingSkillsDialogTest::showsEveryPartAndFollowsThePoints() {
    RecordedSheet s;
    prepare(s.sheet);
    ThievingSkillsDialog dialog(s.sheet);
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
    ThievingSkillsDialog bardDialog(bard);
    QCOMPARE(bardDialog.findChildren<QSpinBox*>().size(), 4);
    QVERIFY(!bardDialog.findChild<QSpinBox*>(QStringLiteral("TPOL")));
}

// Tab from box to box, the arrow keys and digits set the points, Return is OK.
void ThievingSkillsDialogTest::keyboardAloneGivesThePoints() {
    RecordedSheet s;
    prepare(s.sheet);
    ThievingSkillsDialog dialog(s.sheet);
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
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.points(), (SkillValues{30, 2, 0, 0, 0, 0, 0, 0}));
}

void ThievingSkillsDialogTest::okOnlyWithinTheLimits() {
    RecordedSheet s;
    prepare(s.sheet);
    ThievingSkillsDialog dialog(s.sheet);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (const char* box : {"TPPP", "TPOL", "TPFT"})
        dialog.findChild<QSpinBox*>(QString::fromLatin1(box))->setValue(25);
    QVERIFY(!ok->isEnabled()); // 75 of 60
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("note"))->text().contains("60"));
    dialog.findChild<QSpinBox*>(QStringLiteral("TPFT"))->setValue(10);
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("TPPP"))->maximum(), 30);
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
    QCOMPARE(distributeThievingPoints(nullptr, s.sheet), std::nullopt);
    QVERIFY(s.sheet.stopRecording().empty());
}

void ThievingSkillsDialogTest::everyControlIsNamed() {
    RecordedSheet s;
    prepare(s.sheet);
    ThievingSkillsDialog dialog(s.sheet);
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
