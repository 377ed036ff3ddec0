// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet window against its control table: what is where, in which font,
// with which caption, and whether every caption can be read whole.
#include "caption_check.h"
#include "rules/alignment_table.h"
#include "rules/race_and_class_lists.h"
#include "window/outline.h"
#include "window/placement.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace quillmere;

namespace {

QString nameOf(const ControlRow& row) {
    return QString::fromUtf8(row.name);
}

bool isKind(const QWidget* widget, ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return qobject_cast<const QLabel*>(widget);
    case ControlKind::TextBox:
        return qobject_cast<const QLineEdit*>(widget);
    case ControlKind::Picker:
        return qobject_cast<const QComboBox*>(widget);
    case ControlKind::Button:
        return qobject_cast<const QPushButton*>(widget);
    case ControlKind::Shape:
    case ControlKind::Line:
        return qobject_cast<const Outline*>(widget);
    }
    return false;
}

QString textOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (const auto* picker = qobject_cast<const QComboBox*>(widget))
        return picker->currentText();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    return {};
}

} // namespace

Q_DECLARE_METATYPE(ControlRow)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsFollowTheTable_data();
    void controlsFollowTheTable();
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void windowHoldsEveryControlWhole();
    void pickersOfferTheirLists_data();
    void pickersOfferTheirLists();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void buttonCaptionsFit_data();
    void buttonCaptionsFit();
    void sheetGrowsWithTheWindow();
    void boxesShowTheirTextsWhole_data();
    void boxesShowTheirTextsWhole();
    void boxesHaveAccessibleNames_data();
    void boxesHaveAccessibleNames();
    void abbreviationsHaveFullWords_data();
    void abbreviationsHaveFullWords();
};

void WindowTest::controlsFollowTheTable_data() {
    QTest::addColumn<ControlRow>("row");
    for (const ControlRow& row : controlTable)
        QTest::newRow(row.name.data()) << row;
}

void WindowTest::controlsFollowTheTable() {
    QFETCH(ControlRow, row);
    WindowFixture fixture;
    const QList<QWidget*> matches =
        fixture.view().findChildren<QWidget*>(nameOf(row), Qt::FindDirectChildrenOnly);
    QCOMPARE(matches.size(), 1);
    const QWidget* widget = matches.front();

    QVERIFY(isKind(widget, row.kind));
    QCOMPARE(widget->geometry(), pixelPlace(row));
    QCOMPARE(textOf(widget), QString::fromUtf8(row.text));
    QCOMPARE(widget->isHidden(), (row.look.flags & Hidden) != 0);

    const QFont font = widget->font();
    QCOMPARE(font.pointSizeF(), row.look.points > 0 ? row.look.points : defaultPoints);
    QCOMPARE(font.bold(), (row.look.flags & Bold) != 0);
    QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
    // Whatever is installed, the caption is drawn in one of the two faces the
    // layout was measured with, not in a wider stand-in.
    const QString face = QFontInfo(font).family();
    QVERIFY2(face == QStringLiteral("MS Sans Serif") || face == QStringLiteral("Liberation Sans"),
             qPrintable(face));

    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        const Qt::Alignment expected =
            (row.look.flags & Centred) ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, expected);
        QVERIFY(!box->isReadOnly());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QVERIFY(label->wordWrap());
        const Qt::Alignment expected =
            (row.look.flags & Centred) ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, expected);
    }
}

void WindowTest::twipsBecomePixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("ability box") << "STG" << QRect(56, 88, 33, 25);
    QTest::newRow("race picker") << "PCRace" << QRect(56, 8, 161, 21);
    QTest::newRow("step outline") << "Shape2" << QRect(480, 368, 249, 201);
    QTest::newRow("line under the pickers, both ends") << "Line1" << QRect(8, 32, 665, 1);
    QTest::newRow("step button") << "Command3" << QRect(616, 504, 105, 33);
    QTest::newRow("alignment picker, in line with the other two")
        << "PCAlign" << QRect(568, 8, 161, 21);
    QTest::newRow("line under the pickers, carried on to the sheet's right edge")
        << "Line3" << QRect(673, 32, 56, 1);
    QTest::newRow("saving throw outline, under the derived rows")
        << "Shape4" << QRect(152, 216, 577, 97);
    QTest::newRow("saving throw box") << "SVPP" << QRect(160, 280, 33, 25);
    QTest::newRow("THAC0's cell, down the saving throw outline")
        << "Line4" << QRect(664, 216, 1, 97);
    QTest::newRow("hit point roll, in line with the hit points")
        << "HPROLL" << QRect(112, 328, 352, 25);
    QTest::newRow("fourth step button") << "Command4" << QRect(312, 432, 152, 33);
    QTest::newRow("name outline, down to the steps' bottom edge")
        << "Shape6" << QRect(8, 480, 465, 89);
}

void WindowTest::twipsBecomePixels() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowFixture fixture;
    QCOMPARE(fixture.control(name)->geometry(), pixels);
}

void WindowTest::windowHoldsEveryControlWhole() {
    WindowFixture fixture;
    QMainWindow& window = fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const SheetView& sheet = fixture.view();
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmere"));
    // Shape7 reaches furthest right, it and Shape2 furthest down; the same 8
    // pixels of margin as on the left and at the top.
    QCOMPARE(sheet.size(), QSize(976 + 8, 569 + 8));
    // The window grows by its menu bar and status line only, and the sheet
    // sits right under the menu bar.
    const int menuBar = window.menuBar()->height();
    const int statusBar = window.statusBar()->height();
    QVERIFY(menuBar > 0 && statusBar > 0);
    QCOMPARE(window.size(), sheet.size() + QSize(0, menuBar + statusBar));
    QCOMPARE(sheet.mapTo(&window, QPoint(0, 0)), QPoint(0, menuBar));
    QCOMPARE(window.pos(), QPoint(81, 119));
    for (const QWidget* child : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(sheet.rect().adjusted(8, 8, -8, -8).contains(child->geometry()),
                 qPrintable(child->objectName()));
}

void WindowTest::pickersOfferTheirLists_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QStringList>("entries");
    // In the order of the rules' lists, not sorted.
    QTest::newRow("races") << "PCRace" << qtTexts(raceList);
    QTest::newRow("classes") << "PCClass" << qtTexts(classList);
    // Before a class is chosen, every alignment.
    QTest::newRow("alignments") << "PCAlign" << qtTexts(alignmentList);
}

void WindowTest::pickersOfferTheirLists() {
    QFETCH(QString, picker);
    QFETCH(QStringList, entries);
    WindowFixture fixture;
    const auto* combo = fixture.control<QComboBox>(picker);
    QVERIFY(combo->isEditable());
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
    QCOMPARE(offered, entries);
}

void WindowTest::captionsFitTheirBoxes_data() {
    QTest::addColumn<QString>("name");
    for (const ControlRow& row : controlTable)
        if (row.kind == ControlKind::Label)
            QTest::addRow("%s %s", row.name.data(), row.text.data()) << nameOf(row);
}

void WindowTest::captionsFitTheirBoxes() {
    QFETCH(QString, name);
    WindowFixture fixture;
    const QString problem = captionProblem(fixture, *fixture.control<QLabel>(name));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void WindowTest::buttonCaptionsFit_data() {
    QTest::addColumn<QString>("name");
    for (const ControlRow& row : controlTable)
        if (row.kind == ControlKind::Button)
            QTest::newRow(row.text.data()) << nameOf(row);
}

void WindowTest::buttonCaptionsFit() {
    QFETCH(QString, name);
    WindowFixture fixture;
    const QString problem = buttonProblem(*fixture.control<QPushButton>(name));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The window can be made larger, and the sheet grows with it.
void WindowTest::sheetGrowsWithTheWindow() {
    WindowFixture fixture;
    QMainWindow& window = fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.maximumWidth() > window.width() && window.maximumHeight() > window.height());
    const QRect before = fixture.control(QStringLiteral("Shape7"))->geometry();
    window.resize(window.size() + QSize(clientSize().width() / 2, clientSize().height() / 2));
    QTRY_COMPARE(fixture.view().width(), clientSize().width() * 3 / 2);
    const QRect after = fixture.control(QStringLiteral("Shape7"))->geometry();
    QVERIFY2(std::abs(after.right() - (before.right() + 1) * 3 / 2) <= 2,
             qPrintable(QString::number(after.right())));
    QVERIFY(std::abs(after.bottom() - (before.bottom() + 1) * 3 / 2) <= 2);
    QCOMPARE(fixture.control(QStringLiteral("STG"))->font().pointSizeF(), 9.75);
}

void WindowTest::boxesShowTheirTextsWhole_data() {
    QTest::addColumn<QString>("characterClass"); // in the class picker first
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("racial bonus") << "Fighter"
                                  << "SVRB"
                                  << "+4 vs magic and poison";
    QTest::newRow("hit point roll of two classes")
        << "Fighter/Thief"
        << "HPROLL"
        << "d10 rolled 7, d6 rolled 4, averaged 5, adjustment +3";
    QTest::newRow("hit point roll of three classes")
        << "Fighter/Mage/Thief"
        << "HPROLL"
        << "d10 rolled 10, d4 rolled 4, d6 rolled 6, averaged 6, adjustment +3";
    QTest::newRow("hit dice at their largest")
        << "Fighter/Thief"
        << "HPROLL"
        << "d10 at its largest 10, d6 at its largest 6, averaged 8, adjustment +3";
    QTest::newRow("gold roll") << "Fighter"
                               << "GPROLL"
                               << "5d4 rolled 3, 1, 4, 2, 3";
    QTest::newRow("alignment prompt") << "Select Class"
                                      << "PCAlign"
                                      << "Select Alignment";
    QTest::newRow("longest alignment") << "Mage"
                                       << "PCAlign"
                                       << "Chaotic Neutral";
    // With the warning sign of an alignment the class forbids beside it.
    QTest::newRow("longest alignment, not allowed") << "Paladin"
                                                    << "PCAlign"
                                                    << "Chaotic Neutral";
}

// A box too narrow for its text scrolls it as the cursor goes from the start
// to the end; one that holds it whole looks the same either way.
void WindowTest::boxesShowTheirTextsWhole() {
    QFETCH(QString, characterClass);
    QFETCH(QString, box);
    QFETCH(QString, text);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.sheet.write(Field::PCClass, characterClass.toStdString());
    fixture.sheet.write(*fieldNamed(box.toStdString()), text.toStdString());
    QWidget* control = fixture.control(box);
    auto* editor = qobject_cast<QLineEdit*>(control);
    if (!editor)
        editor = qobject_cast<QComboBox*>(control)->lineEdit();
    QCOMPARE(editor->text(), text);
    editor->setCursorPosition(0);
    const QImage start = editor->grab().toImage();
    editor->setCursorPosition(static_cast<int>(text.size()));
    const QImage end = editor->grab().toImage();
    QVERIFY2(start == end, "the box scrolls its text");
}

void WindowTest::boxesHaveAccessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("label");
    QTest::newRow("ability") << "STG"
                             << "STR"
                             << "Label1";
    // Its label is a "/", which is no name to speak.
    QTest::newRow("percentile") << "STPD"
                                << "Strength percentile"
                                << "Label25";
    QTest::newRow("derived") << "CNRS"
                             << "Ress Surv"
                             << "Label28";
    QTest::newRow("free entry") << "Text1"
                                << "Gold Pieces"
                                << "Label36";
    QTest::newRow("race picker") << "PCRace"
                                 << "Race"
                                 << "Label8";
    QTest::newRow("class picker") << "PCClass"
                                  << "Class"
                                  << "Label20";
    QTest::newRow("race flag") << "RAFLG"
                               << "Race step"
                               << "Label66";
    QTest::newRow("accepted race") << "PCRaceT"
                                   << "Accepted race"
                                   << "";
    QTest::newRow("class flag") << "CLFLG"
                                << "Class step"
                                << "Label67";
    QTest::newRow("accepted class") << "PCClassT"
                                    << "Accepted class"
                                    << "";
    QTest::newRow("hit point and gold flag, its caption an abbreviation") << "HPFLG"
                                                                          << "HP"
                                                                          << "Label69";
    QTest::newRow("class category") << "CLCAT"
                                    << "Category"
                                    << "Label68";
    QTest::newRow("button keeps its caption") << "Command2"
                                              << "Racial Adjustment"
                                              << "";
    QTest::newRow("alignment picker") << "PCAlign"
                                      << "Alignment"
                                      << "Label37";
    QTest::newRow("saving throw, named in full") << "SVPP"
                                                 << "Paralyzation, Poison or Death Magic"
                                                 << "Label39";
    QTest::newRow("second saving throw") << "SVRS"
                                         << "Rod, Staff or Wand"
                                         << "Label40";
    QTest::newRow("third saving throw") << "SVPE"
                                        << "Petrification or Polymorph"
                                        << "Label41";
    QTest::newRow("fourth saving throw") << "SVBW"
                                         << "Breath Weapon"
                                         << "Label42";
    QTest::newRow("fifth saving throw") << "SVSP"
                                        << "Spell"
                                        << "Label43";
    QTest::newRow("racial bonus") << "SVRB"
                                  << "Racial Bonus"
                                  << "Label44";
    QTest::newRow("THAC0") << "THAC0"
                           << "THAC0"
                           << "Label45";
    QTest::newRow("hit point roll, by its words") << "HPROLL"
                                                  << "Hit point roll"
                                                  << "";
    QTest::newRow("gold roll, by its words") << "GPROLL"
                                             << "Gold roll"
                                             << "";
    QTest::newRow("character name") << "PCName"
                                    << "Character Name"
                                    << "Label47";
    QTest::newRow("player") << "PCPlayer"
                            << "Player"
                            << "Label48";
    QTest::newRow("fourth step button") << "Command4"
                                        << "Roll Hit Points and Gold"
                                        << "";
}

void WindowTest::boxesHaveAccessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, label);
    WindowFixture fixture;
    QWidget* control = fixture.control(name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    // On Linux a picker's name is its text, and screen readers take its label
    // from the "labelled by" relation instead; both are checked.
    if (!qobject_cast<QComboBox*>(control))
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(control->accessibleName().isEmpty() ? accessible->text(QAccessible::Name)
                                                 : control->accessibleName(),
             accessibleName);
    if (!label.isEmpty()) {
        QVERIFY(std::ranges::any_of(accessible->relations(QAccessible::Label),
                                    [&](const auto& relation) {
                                        return relation.first->object() == fixture.control(label);
                                    }));
    }

    // And no box or picker is left without a name.
    for (const ControlRow& row : controlTable)
        if (showsField(row.kind))
            QVERIFY2(!fixture.control(nameOf(row))->accessibleName().isEmpty(), row.name.data());
}

void WindowTest::abbreviationsHaveFullWords_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("words");
    QTest::newRow("Hit Prob") << "Label14"
                              << "STHP"
                              << "Hit probability adjustment";
    QTest::newRow("Ress Surv") << "Label28"
                               << "CNRS"
                               << "Resurrection survival, percent";
    QTest::newRow("Chanc Lrn Sp") << "Label32"
                                  << "INCL"
                                  << "Chance to learn a spell, percent";
    QTest::newRow("Max # Spells") << "Label33"
                                  << "INMS"
                                  << "Maximum number of spells per level";
    QTest::newRow("STR") << "Label1"
                         << "STG"
                         << "Strength";
    QTest::newRow("THAC0") << "Label45"
                           << "THAC0"
                           << "THAC0, to hit armour class 0";
    QTest::newRow("Racial Bonus") << "Label44"
                                  << "SVRB"
                                  << "Racial saving throw bonus";
}

void WindowTest::abbreviationsHaveFullWords() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    QFETCH(QString, words);
    WindowFixture fixture;
    QCOMPARE(fixture.control(label)->toolTip(), words);
    QCOMPARE(fixture.control(box)->toolTip(), words);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(fixture.control(box));
    QCOMPARE(accessible->text(QAccessible::Description), words);
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
