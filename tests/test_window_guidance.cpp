// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a player beyond the sheet: the status line says what
// each step did and why, in words the sheet bears out; a screen reader finds
// it and hears it change; a step button says what it will do when focused
// or hovered, and Return clicks it; the pickers' arrow keys start from the
// entry their text names; every control has a name worth speaking.
#include "rules/alignment_table.h"
#include "rules/race_and_class_lists.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace quillmere;

namespace {

// The accessibility events raised, by the object they concern.
QList<QPair<QObject*, QAccessible::Event>> raised;

void record(QAccessibleEvent* event) {
    raised.append({event->object(), event->type()});
}

// Whether the alignment picker carries the mark of an alignment the class
// forbids: a warning sign in its box, not only a colour.
bool markedAsNotAllowed(const WindowFixture& fixture,
                        const QString& name = QStringLiteral("PCAlign")) {
    const auto* picker = fixture.control<QComboBox>(name);
    return std::ranges::any_of(picker->lineEdit()->actions(), [](const QAction* action) {
        return action->isVisible() && !action->icon().isNull();
    });
}

// The reason a box of the sheet is marked with, reddened (a box too narrow
// for a warning sign has none); empty where it carries no mark.
QString markOn(const WindowFixture& fixture, const QString& name) {
    const auto* box = fixture.control<QLineEdit>(name);
    const bool reddened =
        box->palette().color(QPalette::Base) != QApplication::palette(box).color(QPalette::Base);
    return reddened ? box->toolTip() : QString();
}

bool signedWithWarning(const WindowFixture& fixture, const QString& name) {
    return std::ranges::any_of(
        fixture.control<QLineEdit>(name)->actions(),
        [](const QAction* action) { return action->isVisible() && !action->icon().isNull(); });
}

} // namespace

class WindowGuidanceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void statusLineSaysWhatAStepDid_data();
    void statusLineSaysWhatAStepDid();
    void hitPointsAndGoldAreRolledOrRefused_data();
    void hitPointsAndGoldAreRolledOrRefused();
    void largestHitDiceAreRemembered();
    void forbiddenAlignmentIsKeptAndMarked_data();
    void forbiddenAlignmentIsKeptAndMarked();
    void forbiddenClassIsKeptAndMarked_data();
    void forbiddenClassIsKeptAndMarked();
    void pointsBeyondABoundAreRefusedAsTyped_data();
    void pointsBeyondABoundAreRefusedAsTyped();
    void hitPointsRolledForAnotherClassAreMarked_data();
    void hitPointsRolledForAnotherClassAreMarked();
    void editClearsTheStatusLine();
    void screenReaderFindsTheStatusLine();
    void screenReaderHearsTheStatusLineChange();
    void focusOrHoverSaysWhatAStepWillDo();
    void returnAndEnterClickAFocusedButton_data();
    void returnAndEnterClickAFocusedButton();
    void arrowKeysStartFromTheNamedEntry_data();
    void arrowKeysStartFromTheNamedEntry();
    void stepButtonsAreDescribed_data();
    void stepButtonsAreDescribed();
    void windowIsAWindowThatMayGrow();

private:
    QTemporaryDir settings_;
};

void WindowGuidanceTest::initTestCase() {
    quietOffscreenLimits();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

// Every test starts with the table's rules as they come: no hit dice at their largest.
void WindowGuidanceTest::init() {
    QSettings().clear();
}

void WindowGuidanceTest::statusLineSaysWhatAStepDid_data() {
    // Steps: "set FIELD TEXT" writes the sheet, "click N" clicks Command N.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("roll") << QStringList{"click 1"}
                          << "Rolled a new character by method I (3d6 for each ability, in order): "
                             "STR 12, DEX 12, CON 12, INT 12, WIS 12, "
                             "CHA 12.";
    QTest::newRow("elf accepted") << QStringList{"set DEX 12", "set CON 14",     "set INL 10",
                                                 "set CHA 9",  "set PCRace Elf", "click 2"}
                                  << "Elf accepted: Dexterity +1, Constitution −1.";
    QTest::newRow("dwarf refused, every minimum named")
        << QStringList{"set STG 7", "set CON 9", "set PCRace Dwarf", "click 2"}
        << "Dwarf not accepted: needs Strength 8 or more (has 7), Constitution 11 or more (has "
           "9).";
    QTest::newRow("dwarf on an empty sheet")
        << QStringList{"set PCRace Dwarf", "click 2"}
        << "Dwarf not accepted: needs Strength 8 or more (has none yet), Constitution 11 or more "
           "(has none yet).";
    QTest::newRow("human") << QStringList{"set PCRace Human", "click 2"}
                           << "Human accepted: no ability changes.";
    QTest::newRow("unknown race") << QStringList{"set PCRace Tiefling", "click 2"}
                                  << "“Tiefling” is not one of the races; nothing was applied.";
    QTest::newRow("race in lower case")
        << QStringList{"set PCRace elf", "click 2"}
        << "“elf” is not one of the races (they are spelt as in the list: Elf); nothing was "
           "applied.";
    QTest::newRow("no race chosen") << QStringList{"click 2"} << "Choose a race first.";
    QTest::newRow("race already chosen")
        << QStringList{"set PCRace Human", "click 2", "set PCRace Elf", "click 2"}
        << "The race is already chosen: Human. Generate Statistics begins a new character.";
    QTest::newRow("fighter with exceptional Strength")
        << QStringList{"set STG 18", "set CON 18", "set PCClass Fighter", "click 3"}
        << "Fighter accepted: Strength 18/57, hit point adjustment 4; saving throws 14, 16, 15, "
           "17, 17, THAC0 20.";
    QTest::newRow("fighter with nothing more to apply")
        << QStringList{"set STG 12", "set CON 12", "set PCClass Fighter", "click 3"}
        << "Fighter accepted; saving throws 14, 16, 15, 17, 17, THAC0 20.";
    QTest::newRow("paladin one short")
        << QStringList{"set STG 18", "set CON 9",           "set WIS 13",
                       "set CHA 16", "set PCClass Paladin", "click 3"}
        << "Paladin not accepted: needs Charisma 17 or more (has 16); the fighting-class "
           "adjustments were applied: Strength 18/57.";
    QTest::newRow("fighter too weak") << QStringList{"set STG 8", "set PCClass Fighter", "click 3"}
                                      << "Fighter not accepted: needs Strength 9 or more (has 8).";
    QTest::newRow("cleric") << QStringList{"set PCClass Cleric", "click 3"}
                            << "Cleric: nothing to apply for this class; saving throws 10, 14, "
                               "13, 16, 15, THAC0 20.";
    QTest::newRow("mage") << QStringList{"set INL 12", "set PCClass Mage", "click 3"}
                          << "Mage: the spell-caster lines for Intelligence 12; saving throws "
                             "14, 11, 13, 15, 12, THAC0 20.";
    QTest::newRow("mage too dull") << QStringList{"set INL 8", "set PCClass Mage", "click 3"}
                                   << "Mage: Intelligence 8 has no spell-caster lines (9 to 19 "
                                      "have); saving throws 14, 11, 13, 15, 12, THAC0 20.";
    QTest::newRow("fighter/thief, Constitution 17")
        << QStringList{"set STG 12", "set CON 17", "set PCClass Fighter/Thief", "click 3"}
        << "Fighter/Thief: hit point adjustment 3; saving throws 13, 14, 12, 16, 15, THAC0 20.";
    QTest::newRow("no class chosen") << QStringList{"click 3"} << "Choose a class first.";
    QTest::newRow("class already chosen")
        << QStringList{"set STG 12", "set PCClass Fighter", "click 3", "click 3"}
        << "The class is already chosen: Fighter. Generate Statistics begins a new character.";
}

void WindowGuidanceTest::statusLineSaysWhatAStepDid() {
    QFETCH(QStringList, steps);
    QFETCH(QString, sentence);
    WindowFixture fixture;
    fixture.random.script({0.56f}); // every die a 4; a percentile of 57
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("set"))
            fixture.sheet.write(*fieldNamed(words[1].toStdString()),
                                words.mid(2).join(QLatin1Char(' ')).toStdString());
        else
            fixture.control<QPushButton>(QStringLiteral("Command") + words[1])->click();
    }
    QCOMPARE(fixture.window.statusText(), sentence);
}

void WindowGuidanceTest::hitPointsAndGoldAreRolledOrRefused_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("shown"); // hit points, gold pieces and their rolls
    // Every ability 12 (no hit point adjustment), a mage accepted by its step,
    // then a 3 on its hit die and a 2 on its gold die.
    const QStringList mage{"faces 4", "click 1", "type PCClass Mage", "click 3", "faces 3 2"};
    const QString mageRolled =
        "Hit points: d4 rolled 3, adjustment +0: 3. Gold: 1d4 + 1 rolled 2: 30 gold pieces.";
    const QStringList mageShown{"3", "30", "d4 rolled 3, adjustment +0", "1d4 + 1 rolled 2"};
    const QStringList untouched{"0", "0", "", ""};

    QTest::newRow("mage, by the button")
        << mage + QStringList{"click 4"} << mageRolled << mageShown;
    QTest::newRow("mage, by Ctrl+4") << mage + QStringList{"key Ctrl+4"} << mageRolled << mageShown;
    QTest::newRow("mage, by the Character menu")
        << mage + QStringList{"entry Character/Roll Hit Points and Gold"} << mageRolled
        << mageShown;
    QTest::newRow("fighter/thief: both dice averaged, the fighting adjustment added")
        << QStringList{"faces 4",     "click 1",
                       "type CON 17", "type PCClass Fighter/Thief",
                       "click 3",     "faces 7 4 3 1 4 2 3",
                       "click 4"}
        << "Hit points: d10 rolled 7, d6 rolled 4, averaged 5, adjustment +3: 8. Gold: 5d4 "
           "rolled 3, 1, 4, 2, 3: 130 gold pieces."
        << QStringList{"8", "130", "d10 rolled 7, d6 rolled 4, averaged 5, adjustment +3",
                       "5d4 rolled 3, 1, 4, 2, 3"};
    QTest::newRow("hit dice at their largest, gold still rolled")
        << QStringList{"faces 4",
                       "click 1",
                       "type PCClass Fighter/Thief",
                       "click 3",
                       "entry Character/Hit Dice at Their Largest",
                       "faces 2",
                       "click 4"}
        << "Hit points: d10 at its largest 10, d6 at its largest 6, averaged 8, adjustment +0: "
           "8. Gold: 5d4 rolled 2, 2, 2, 2, 2: 100 gold pieces."
        << QStringList{"8", "100",
                       "d10 at its largest 10, d6 at its largest 6, averaged 8, "
                       "adjustment +0",
                       "5d4 rolled 2, 2, 2, 2, 2"};
    QTest::newRow("Constitution 3: at least 1 hit point")
        << QStringList{"faces 4",           "click 1",   "type CON 3",
                       "type PCClass Mage", "faces 1 2", "click 4"}
        << "Hit points: d4 rolled 1, adjustment −2, at least 1: 1. Gold: 1d4 + 1 rolled 2: 30 "
           "gold pieces."
        << QStringList{"1", "30", "d4 rolled 1, adjustment −2, at least 1", "1d4 + 1 rolled 2"};
    QTest::newRow("a second click keeps the first roll")
        << mage + QStringList{"click 4", "faces 1", "click 4"}
        << "Hit points and gold are already rolled for this character. Generate Statistics "
           "begins a new character."
        << mageShown;
    QTest::newRow("no class chosen")
        << QStringList{"faces 4", "click 1", "click 4"} << "Choose a class first." << untouched;
    QTest::newRow("a class not on the list")
        << QStringList{"faces 4", "click 1", "type PCClass Wizard", "click 4"}
        << "“Wizard” is not one of the classes; nothing was rolled." << untouched;
    QTest::newRow("a class in lower case")
        << QStringList{"faces 4", "click 1", "type PCClass mage", "click 4"}
        << "“mage” is not one of the classes (they are spelt as in the list: Mage); nothing was "
           "rolled."
        << untouched;
    QTest::newRow("a class the accepted race may not take")
        << QStringList{"faces 4", "click 1", "type PCRace Dwarf", "click 2", "type PCClass Ranger",
                       "click 4"}
        << "Ranger: no hit points or gold were rolled: Dwarves cannot be Rangers." << untouched;
    QTest::newRow("a class whose minimums the abilities miss")
        << QStringList{"faces 4", "click 1", "type PCClass Bard", "click 4"}
        << "Bard: no hit points or gold were rolled: the class needs Intelligence 13 or more "
           "(has 12), Charisma 15 or more (has 12)."
        << untouched;
    QTest::newRow("abilities not rolled")
        << QStringList{"type PCClass Mage", "click 4"}
        << "Generate Statistics first: the hit points need the hit point adjustment of the "
           "Constitution."
        << untouched;
    QTest::newRow("fighter before its class step")
        << QStringList{"faces 4", "click 1", "type PCClass Fighter", "click 4"}
        << "Fighter is not accepted yet: Class Adjustment accepts it once its minimums are met."
        << untouched;
    QTest::newRow("ranger before its class step")
        << QStringList{"faces 4", "click 1", "type PCClass Ranger", "click 4"}
        << "Ranger is not accepted yet: Class Adjustment accepts it once its minimums are met."
        << untouched;
    // Charisma 12 is short of a paladin's 17.
    QTest::newRow("paladin refused by its class step")
        << QStringList{"faces 4", "click 1", "type PCClass Paladin", "click 3", "click 4"}
        << "Paladin is not accepted yet: Class Adjustment accepts it once its minimums are met."
        << untouched;
}

void WindowGuidanceTest::hitPointsAndGoldAreRolledOrRefused() {
    QFETCH(QStringList, steps);
    QFETCH(QString, sentence);
    QFETCH(QStringList, shown);
    WindowFixture fixture;
    fixture.window.show();
    fixture.window.activateWindow(); // a display without a window manager activates nothing
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    for (const QString& step : steps)
        act(fixture, step);
    QCOMPARE(fixture.window.statusText(), sentence);
    QStringList boxes;
    for (const char* box : {"PCHP", "Text1", "HPROLL", "GPROLL"})
        boxes << fixture.shown(QLatin1String(box));
    QCOMPARE(boxes, shown);
    const bool rolled = !shown.value(2).isEmpty();
    QCOMPARE(fixture.sheetText(QStringLiteral("HPFLG")),
             rolled ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(fixture.messages.shown, QStringList()); // told on the status line only
    QString mismatch;
    QVERIFY2(screenShowsTheSheet(fixture, mismatch), qPrintable(mismatch));
}

// The table keeps its rule from one character to the next, and from one
// session to the next: each window ticks the entry as the last one left it.
void WindowGuidanceTest::largestHitDiceAreRemembered() {
    // The entry is ticked as the rule stands when its menu opens, as a user opens it.
    const auto openedEntry = [](const WindowFixture& fixture) {
        QAction* entry = menuAction(fixture.window, "Character/Hit Dice at Their Largest");
        auto* character = qobject_cast<QMenu*>(entry->associatedObjects().value(0));
        character->popup(QPoint());
        character->close();
        return entry;
    };
    for (const bool on : {true, false}) {
        {
            WindowFixture fixture;
            QAction* entry = openedEntry(fixture);
            QVERIFY(entry->isCheckable());
            QCOMPARE(entry->isChecked(), !on);
            entry->trigger();
        }
        WindowFixture later;
        QCOMPARE(openedEntry(later)->isChecked(), on);
        for (const char* step : {"faces 4", "click 1", "type PCClass Thief", "faces 3", "click 4"})
            act(later, QLatin1String(step));
        QCOMPARE(later.shown(QStringLiteral("HPROLL")),
                 on ? QStringLiteral("d6 at its largest 6, adjustment +0")
                    : QStringLiteral("d6 rolled 3, adjustment +0"));
    }
}

void WindowGuidanceTest::forbiddenAlignmentIsKeptAndMarked_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("alignment"); // in the picker and the sheet at the end
    QTest::addColumn<QString>("sentence");  // on the status line at the end
    const QString paladins = "Paladins must be Lawful Good.";
    QTest::newRow("alignment chosen, then a class that forbids it")
        << QStringList{"choose PCAlign Chaotic Good", "type PCClass Paladin"} << "Chaotic Good"
        << paladins;
    QTest::newRow("class chosen, then a forbidden alignment typed")
        << QStringList{"type PCClass Paladin", "type PCAlign Chaotic Evil"} << "Chaotic Evil"
        << paladins;
    QTest::newRow("thief, then Lawful Good typed")
        << QStringList{"type PCClass Thief", "type PCAlign Lawful Good"} << "Lawful Good"
        << "Thieves cannot be Lawful Good.";
    QTest::newRow("Lawful Good, then fighter/thief chosen")
        << QStringList{"choose PCAlign Lawful Good", "choose PCClass Fighter/Thief"}
        << "Lawful Good"
        << "Thieves cannot be Lawful Good.";
    QTest::newRow("druid, then Neutral Good typed")
        << QStringList{"choose PCClass Druid", "type PCAlign Neutral Good"} << "Neutral Good"
        << "Druids must be True Neutral.";
    QTest::newRow("an edit elsewhere clears the sentence, the mark stays")
        << QStringList{"type PCClass Paladin", "type PCAlign Chaotic Evil", "type INL 9"}
        << "Chaotic Evil"
        << "";
    QTest::newRow("the class step puts a class back that forbids the alignment")
        << QStringList{"type STG 12",
                       "type CON 9",
                       "type WIS 13",
                       "type CHA 17",
                       "type PCClass Paladin",
                       "click 3",
                       "type PCClass Fighter",
                       "type PCAlign Chaotic Evil",
                       "click 3"}
        << "Chaotic Evil"
        << "The class is already chosen: Paladin. Generate Statistics begins a new character. "
           "Paladins must be Lawful Good.";
    // Not marked:
    QTest::newRow("an allowed pair")
        << QStringList{"type PCClass Ranger", "type PCAlign Neutral Good"} << "Neutral Good"
        << "";
    QTest::newRow("a forbidden alignment mended")
        << QStringList{"type PCClass Paladin", "type PCAlign Chaotic Evil",
                       "type PCAlign Lawful Good"}
        << "Lawful Good"
        << "";
    QTest::newRow("a forbidden alignment's class changed for one that allows it")
        << QStringList{"type PCClass Paladin", "type PCAlign Chaotic Evil", "type PCClass Fighter"}
        << "Chaotic Evil"
        << "";
    QTest::newRow("a new character frees the alignment")
        << QStringList{"type PCClass Druid", "type PCAlign Lawful Evil", "click 1"} << "Lawful Evil"
        << "Rolled a new character by method I (3d6 for each ability, in order): STR 12, DEX 12, "
           "CON 12, INT 12, WIS 12, CHA 12.";
}

void WindowGuidanceTest::forbiddenAlignmentIsKeptAndMarked() {
    QFETCH(QStringList, steps);
    QFETCH(QString, alignment);
    QFETCH(QString, sentence);
    WindowFixture fixture;
    fixture.random.scriptFaces({4});
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    for (const QString& step : steps)
        act(fixture, step);

    QCOMPARE(fixture.shown(QStringLiteral("PCAlign")), alignment);
    QCOMPARE(fixture.sheetText(QStringLiteral("PCAlign")), alignment);
    const auto refusal =
        alignmentRefusal(fixture.sheet.text(Field::PCClass), alignment.toStdString());
    const bool forbidden = refusal.has_value();
    QCOMPARE(fixture.window.statusText(), sentence);

    auto* picker = fixture.control<QComboBox>(QStringLiteral("PCAlign"));
    QCOMPARE(markedAsNotAllowed(fixture), forbidden);
    const QString why = forbidden ? QString::fromUtf8(*refusal) : QString();
    QCOMPARE(picker->toolTip().endsWith(why) && !picker->toolTip().isEmpty(), forbidden);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picker);
    QCOMPARE(accessible->text(QAccessible::Description).endsWith(why) &&
                 !accessible->text(QAccessible::Description).isEmpty(),
             forbidden);
    // The name stays the field's, whatever the mark says.
    QCOMPARE(picker->accessibleName(), QStringLiteral("Alignment"));
    // And the box is coloured apart from the race picker beside it.
    const auto* race = fixture.control<QComboBox>(QStringLiteral("PCRace"));
    QCOMPARE(picker->palette().color(QPalette::Base) != race->palette().color(QPalette::Base),
             forbidden);
}

void WindowGuidanceTest::forbiddenClassIsKeptAndMarked_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("refusal"); // the view's last word on the class; empty: allowed
    QTest::addColumn<QStringList>("offered");
    const QStringList everyClass = qtTexts(classList);
    const QStringList dwarf{"Fighter", "Thief", "Cleric", "Fighter/Thief", "Fighter/Cleric"};
    const QStringList dwarfAccepted{"type STG 12", "type CON 12", "type PCRace Dwarf", "click 2"};
    QTest::newRow("no race accepted: every class, none refused")
        << QStringList{"type PCRace Dwarf", "type PCClass Mage"} << "" << everyClass;
    QTest::newRow("a class typed that the accepted race may not take")
        << dwarfAccepted + QStringList{"type PCClass Mage"} << "Dwarves cannot be Mages." << dwarf;
    QTest::newRow("a class chosen, then a race accepted that may not take it")
        << QStringList{"choose PCClass Druid", "type STG 12",        "type CON 12",
                       "type PCRace Dwarf",    "type PCClass Druid", "click 2"}
        << "" << everyClass;
    QTest::newRow("a refused class mended")
        << dwarfAccepted + QStringList{"type PCClass Mage", "choose PCClass Fighter/Thief"} << ""
        << dwarf;
    QTest::newRow("a new character frees the class")
        << dwarfAccepted + QStringList{"type PCClass Mage", "click 1"} << "" << everyClass;
    const QStringList weakBard{"type DEX 9", "type INL 13", "type CHA 8", "type PCClass Bard"};
    QTest::newRow("a class whose minimums the abilities miss")
        << weakBard << "Bard needs Dexterity 12 or more (has 9), Charisma 15 or more (has 8)."
        << everyClass;
    QTest::newRow("the minimums met once the abilities are raised")
        << weakBard + QStringList{"type DEX 12", "type CHA 15"} << "" << everyClass;
    QTest::newRow("a text that is no class, marked as it is typed")
        << QStringList{"type PCClass Wizard"} << "“Wizard” is not one of the classes."
        << everyClass;
    QTest::newRow("each class of several has its minimums")
        << QStringList{"type STG 9", "type INL 8", "type PCClass Fighter/Mage"}
        << "Fighter/Mage needs Intelligence 9 or more (has 8)." << everyClass;
}

// As an alignment the class forbids: kept, marked, and said why.
void WindowGuidanceTest::forbiddenClassIsKeptAndMarked() {
    QFETCH(QStringList, steps);
    QFETCH(QString, refusal);
    QFETCH(QStringList, offered);
    WindowFixture fixture;
    fixture.random.scriptFaces({4});
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QSignalSpy checked(&fixture.view(), &SheetView::classChecked);
    for (const QString& step : steps)
        act(fixture, step);

    QVERIFY(!checked.isEmpty());
    QCOMPARE(checked.last().first().toString(), refusal);
    const bool forbidden = !refusal.isEmpty();
    QCOMPARE(markedAsNotAllowed(fixture, QStringLiteral("PCClass")), forbidden);
    auto* picker = fixture.control<QComboBox>(QStringLiteral("PCClass"));
    QCOMPARE(picker->toolTip(), forbidden ? "Not allowed: " + refusal : QString());
    QCOMPARE(picker->accessibleName(), QStringLiteral("Class"));
    QStringList listed;
    for (int i = 0; i < picker->count(); ++i)
        listed << picker->itemText(i);
    QCOMPARE(listed, offered);
}

void WindowGuidanceTest::pointsBeyondABoundAreRefusedAsTyped_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box"); // the box typed in last
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("50 to one skill") << QStringList{"type PCClass Thief", "type TPPP 50"} << "TPPP"
                                     << "No more than 30 to one skill"
                                     << "Pick Pockets cannot take 50 points: no more than 30 go "
                                        "to one skill.";
    QTest::newRow("mended") << QStringList{"type PCClass Thief", "type TPPP 50", "type TPPP 30"}
                            << "TPPP"
                            << ""
                            << "";
    QTest::newRow("more than the thief's 60 in all")
        << QStringList{"type PCClass Thief", "type TPPP 30", "type TPOL 30", "type TPFT 5"}
        << "TPFT"
        << "No more than 60 in all"
        << "Find/Remove Traps cannot take 5 points: the class adds 60 in all.";
    QTest::newRow("more than the bard's 20 in all")
        << QStringList{"type PCClass Bard", "type TPCW 25"} << "TPCW"
        << "No more than 20 in all"
        << "Climb Walls cannot take 25 points: the class adds 20 in all.";
    QTest::newRow("room made by the class")
        << QStringList{"type PCClass Bard", "type TPCW 25", "type PCClass Thief"} << "TPCW"
        << ""
        << "";
}

// The box keeps what was typed, the sheet too, and the bound is said beside
// it and on the status line.
void WindowGuidanceTest::pointsBeyondABoundAreRefusedAsTyped() {
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, bound);
    QFETCH(QString, sentence);
    WindowFixture fixture;
    for (const QString& step : steps)
        act(fixture, step);
    const QString typed = steps.filter(box).last().section(QLatin1Char(' '), 2);
    QCOMPARE(fixture.shown(box), typed);
    QCOMPARE(fixture.sheetText(box), typed);
    QCOMPARE(markOn(fixture, box), bound);
    QCOMPARE(fixture.control(box)->accessibleDescription(), bound);
    if (!steps.last().contains(QLatin1String("PCClass")))
        QCOMPARE(fixture.window.statusText(), sentence);
}

void WindowGuidanceTest::hitPointsRolledForAnotherClassAreMarked_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("mark");
    // Every ability 12 but Charisma, a half-elf fighter/mage/cleric with its
    // hit points and gold rolled.
    const QStringList rolled{"faces 4",     "click 1",
                             "type CHA 15", "type PCRace Half-elf",
                             "click 2",     "type PCClass Fighter/Mage/Cleric",
                             "click 3",     "click 4"};
    const QString bard = "Hit points and gold were rolled for the class Fighter/Mage/Cleric; the "
                         "class is now Bard.";
    QTest::newRow("changed to a bard") << rolled + QStringList{"type PCClass Bard"} << bard;
    QTest::newRow("changed back") << rolled + QStringList{"type PCClass Bard",
                                                          "type PCClass Fighter/Mage/Cleric"}
                                  << "";
    QTest::newRow("the change undone")
        << rolled + QStringList{"type PCClass Bard", "entry Edit/Undo Edit of “Class”"} << "";
    QTest::newRow("the change redone")
        << rolled + QStringList{"type PCClass Bard", "entry Edit/Undo Edit of “Class”",
                                "entry Edit/Redo Edit of “Class”"}
        << bard;
    QTest::newRow("no class")
        << rolled + QStringList{"type PCClass "}
        << "Hit points and gold were rolled for the class Fighter/Mage/Cleric; no class is "
           "chosen now.";
    QTest::newRow("the abilities rolled again: no hit points in effect")
        << rolled + QStringList{"type PCClass Bard", "click 1"} << "";
    QTest::newRow("a class changed before the roll is no news")
        << QStringList{"faces 4", "click 1", "type PCClass Fighter/Mage/Cleric",
                       "type PCClass Bard"}
        << "";
}

// Both boxes marked, the status line saying it as the class changes, and
// the mark gone once the class is the one they were rolled for again.
void WindowGuidanceTest::hitPointsRolledForAnotherClassAreMarked() {
    QFETCH(QStringList, steps);
    QFETCH(QString, mark);
    WindowFixture fixture;
    for (const QString& step : steps)
        act(fixture, step);
    for (const Field field : {Field::PCHP, Field::Text1, Field::HPROLL, Field::GPROLL}) {
        const QString box = QString::fromUtf8(info(field).name);
        QCOMPARE(markOn(fixture, box), mark);
        // Unmarked, a box has its own words back.
        QCOMPARE(fixture.control(box)->toolTip(),
                 mark.isEmpty() ? QString::fromUtf8(info(field).description) : mark);
        if (!mark.isEmpty())
            QCOMPARE(fixture.control(box)->accessibleDescription(), mark);
    }
    // The rolls, wide enough, carry the warning sign.
    QCOMPARE(signedWithWarning(fixture, QStringLiteral("HPROLL")), !mark.isEmpty());
    if (!mark.isEmpty())
        QVERIFY2(fixture.window.statusText().endsWith(mark),
                 qPrintable(fixture.window.statusText()));
}

void WindowGuidanceTest::editClearsTheStatusLine() {
    WindowFixture fixture;
    fixture.control<QPushButton>(QStringLiteral("Command1"))->click();
    QVERIFY(!fixture.window.statusText().isEmpty());
    fixture.typeInto(QStringLiteral("WIS"), QStringLiteral("9"));
    QCOMPARE(fixture.window.statusText(), QString());
}

void WindowGuidanceTest::screenReaderFindsTheStatusLine() {
    WindowFixture fixture;
    auto* line = fixture.window.findChild<QLabel*>(QStringLiteral("statusLine"));
    QVERIFY(line);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(accessible->parent()->role(), QAccessible::StatusBar);
    fixture.control<QPushButton>(QStringLiteral("Command2"))->click();
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Choose a race first."));
}

void WindowGuidanceTest::screenReaderHearsTheStatusLineChange() {
    // Qt raises accessibility events only while a screen reader's bus is up,
    // which CTest arranges for this test (tests/on-desktop).
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        QSKIP("No accessibility bus: run through tests/on-desktop to hear the events");
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    auto* line = fixture.window.findChild<QLabel*>(QStringLiteral("statusLine"));
    raised.clear();
    QAccessible::installUpdateHandler(record);
    fixture.control<QPushButton>(QStringLiteral("Command2"))->click();
    fixture.control<QPushButton>(QStringLiteral("Command2"))->click(); // the same sentence again
    QAccessible::installUpdateHandler(nullptr);
    const auto nameChanged = qMakePair(static_cast<QObject*>(line), QAccessible::NameChanged);
    QCOMPARE(raised.count(nameChanged), 1);
}

void WindowGuidanceTest::focusOrHoverSaysWhatAStepWillDo() {
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QStatusBar* bar = fixture.window.statusBar();
    auto* roll = fixture.control<QPushButton>(QStringLiteral("Command1"));
    auto* race = fixture.control<QPushButton>(QStringLiteral("Command2"));

    roll->setFocus();
    QCOMPARE(bar->currentMessage(), QStringLiteral("Roll the seven abilities for a new character"));
    fixture.control(QStringLiteral("STG"))->setFocus();
    QCOMPARE(bar->currentMessage(), QString());

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(race, &enter);
    QCOMPARE(bar->currentMessage(),
             QStringLiteral("Apply the chosen race's ability changes if its minimums are met"));
}

void WindowGuidanceTest::returnAndEnterClickAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void WindowGuidanceTest::returnAndEnterClickAFocusedButton() {
    QFETCH(int, key);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    auto* roll = fixture.control<QPushButton>(QStringLiteral("Command1"));
    roll->setFocus();
    QTest::keyClick(roll, static_cast<Qt::Key>(key));
    QCOMPARE(fixture.random.draws, 21);
}

void WindowGuidanceTest::arrowKeysStartFromTheNamedEntry_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("taken");
    QTest::newRow("Down from the prompt: the first")
        << "PCRace"
        << "Select Race" << int(Qt::Key_Down) << "Dwarf";
    QTest::newRow("Up from the prompt: the last") << "PCRace"
                                                  << "Select Race" << int(Qt::Key_Up) << "Human";
    QTest::newRow("Down from a typed text") << "PCClass"
                                            << "Wizard" << int(Qt::Key_Down) << "Fighter";
    QTest::newRow("Down from an entry: the next") << "PCRace"
                                                  << "Elf" << int(Qt::Key_Down) << "Gnome";
    QTest::newRow("Up from an entry: the one before") << "PCClass"
                                                      << "Mage" << int(Qt::Key_Up) << "Fighter";
    QTest::newRow("Down from the last stays") << "PCRace"
                                              << "Human" << int(Qt::Key_Down) << "Human";
}

void WindowGuidanceTest::arrowKeysStartFromTheNamedEntry() {
    QFETCH(QString, picker);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, taken);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // The entry last chosen from the list stays current in the list, as after
    // a roll put the prompt back.
    fixture.control<QComboBox>(picker)->setCurrentIndex(3);
    fixture.sheet.write(*fieldNamed(picker.toStdString()), text.toStdString());
    QWidget* box = fixture.control(picker);
    box->setFocus();
    QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(fixture.shown(picker), taken);
    QCOMPARE(fixture.sheetText(picker), taken);
}

void WindowGuidanceTest::stepButtonsAreDescribed_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("racial adjustment")
        << "Command2"
        << "Racial Adjustment"
        << "Step Two: Choose a race and Click. Apply the chosen race's ability changes if its "
           "minimums are met (Ctrl+2)";
    QTest::newRow("hit points and gold")
        << "Command4"
        << "Roll Hit Points and Gold"
        << "Step Four: Click. Roll the first-level hit points and starting gold of the chosen "
           "class (Ctrl+4)";
}

void WindowGuidanceTest::stepButtonsAreDescribed() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, description);
    WindowFixture fixture;
    auto* step = fixture.control<QPushButton>(button);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(step);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void WindowGuidanceTest::windowIsAWindowThatMayGrow() {
    WindowFixture fixture;
    QCOMPARE(QAccessible::queryAccessibleInterface(&fixture.window)->role(), QAccessible::Window);
    // The sheet grows with the window, so the window may be maximised.
    QVERIFY(fixture.window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(fixture.window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

QTEST_MAIN(WindowGuidanceTest)
#include "test_window_guidance.moc"
