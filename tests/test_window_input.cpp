// SPDX-License-Identifier: GPL-3.0-or-later
// Working with the sheet window: the keyboard, typing, the pickers and the
// three step buttons, with the sheet behind it as the one source of truth.
#include "rules/alignment_table.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>

using namespace quillmere;

namespace {

// The control of the window that holds the focus (a picker, not its line edit).
QString focusedControl() {
    const QWidget* control = controlOf(QApplication::focusWidget());
    return control ? control->objectName() : QStringLiteral("<none>");
}

const QStringList strengthRow{"STHP", "STDA", "STWA", "STMP", "STOD", "STBL"};

QString shownRow(const WindowFixture& fixture, const QStringList& boxes) {
    QStringList texts;
    for (const QString& box : boxes)
        texts.append(fixture.shown(box));
    return texts.join(QLatin1Char(' '));
}

// Every box and picker shows exactly what the sheet holds.
void chooseFromList(QComboBox* picker, const QString& entry) {
    picker->showPopup();
    QAbstractItemView* list = picker->view();
    list->setCurrentIndex(picker->model()->index(picker->findText(entry, Qt::MatchExactly), 0));
    QTest::keyClick(list, Qt::Key_Return);
}

} // namespace

class WindowInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietOffscreenLimits(); }
    void keyboardFollowsTheSheetOrder();
    void captionMnemonicsReachTheirBoxes_data();
    void captionMnemonicsReachTheirBoxes();
    void typingFillsTheStrengthRowAtEachKeystroke_data();
    void typingFillsTheStrengthRowAtEachKeystroke();
    void sheetChangesShowWithoutEcho_data();
    void sheetChangesShowWithoutEcho();
    void sheetOutlivesItsWindow();
    void longPasteReachesTheSheetWhole_data();
    void longPasteReachesTheSheetWhole();
    void undoAndRedoKeepWhatWasTyped_data();
    void undoAndRedoKeepWhatWasTyped();
    void pickerKeepsTypedTextExactly_data();
    void pickerKeepsTypedTextExactly();
    void chosenEntryReachesItsStep_data();
    void chosenEntryReachesItsStep();
    void buttonsRunTheirSteps_data();
    void buttonsRunTheirSteps();
    void alignmentPickerOffersWhatTheClassAllows_data();
    void alignmentPickerOffersWhatTheClassAllows();
};

void WindowInputTest::keyboardFollowsTheSheetOrder() {
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QCOMPARE(focusedControl(), QStringLiteral("STG"));

    QStringList expected;
    for (const std::string_view name : keyboardOrder)
        if (name != "COM") // hidden
            expected.append(QString::fromUtf8(name));
    expected.append(QStringLiteral("STG")); // and round again

    QStringList visited{focusedControl()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusedControl());
    }
    QCOMPARE(visited, expected);

    // The sheet's first controls keep their order; the controls added since
    // come after them group by group, each group as it is read.
    const qsizetype added = visited.indexOf(QStringLiteral("CLCAT")) + 1;
    const QStringList groups{
        "PCName",   "PCPlayer",                    // name and player
        "PCAlign",  "MAXLVL",   "HPFLG", "RLMETH", // the pickers' row
        "SVPP",     "SVRS",     "SVPE",  "SVBW",   "SVSP",   "SVRB",     "THAC0", // saving throws
        "ARMC",     "MOVE",     "PRWS",  "PRNS", // first-level numbers
        "Command5", "TPPP",     "TSPP",  "TPOL",   "TSOL",   "TPFT",     "TSFT", // thieving skills
        "TPMS",     "TSMS",     "TPHS",  "TSHS",   "TPDN",   "TSDN",     "TPCW",
        "TSCW",     "TPRL",     "TSRL",  "HPROLL", "GPROLL", "Command4", // hit points and gold
    };
    QCOMPARE(visited.mid(added, groups.size()), groups);
}

void WindowInputTest::captionMnemonicsReachTheirBoxes_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("control");
    QTest::newRow("Race") << Qt::Key_R << "PCRace";
    QTest::newRow("Class") << Qt::Key_L << "PCClass";
    QTest::newRow("Alignment") << Qt::Key_A << "PCAlign";
    QTest::newRow("Character Name") << Qt::Key_N << "PCName";
    QTest::newRow("Player") << Qt::Key_P << "PCPlayer";
}

void WindowInputTest::captionMnemonicsReachTheirBoxes() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, control);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QCOMPARE(focusedControl(), control);
    // The name a screen reader speaks has no mnemonic's mark in it.
    QVERIFY(!fixture.control(control)->accessibleName().contains(QLatin1Char('&')));
}

void WindowInputTest::typingFillsTheStrengthRowAtEachKeystroke_data() {
    // Keys: a character is typed, '<' is Backspace, '^' is Home.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("rows"); // the Strength row after each key
    QTest::addColumn<int>("cursor");       // where the cursor is at the end

    const QString one = "-5 -4 1 3 1 0";
    const QString eight = "0 0 35 90 5 1";
    const QString twelve = "0 0 45 140 7 4";
    const QString eighteen = "1 2 110 255 11 16";
    const QString empty = "     ";
    QTest::newRow("1 then 8") << "18" << QStringList{one, eighteen} << 2;
    QTest::newRow("deleting back to 1") << "18<" << QStringList{one, eighteen, one} << 1;
    QTest::newRow("no row for 19 keeps 1's") << "19" << QStringList{one, one} << 2;
    QTest::newRow("12.5 has no row and keeps 12's")
        << "12.5" << QStringList{one, twelve, twelve, twelve} << 4;
    QTest::newRow("letters leave the row empty") << "x" << QStringList{empty} << 1;
    QTest::newRow("1 typed before 8 keeps the cursor after it")
        << "8^1" << QStringList{eight, eighteen} << 1;
}

void WindowInputTest::typingFillsTheStrengthRowAtEachKeystroke() {
    QFETCH(QString, keys);
    QFETCH(QStringList, rows);
    QFETCH(int, cursor);
    WindowFixture fixture;
    auto* strength = fixture.control<QLineEdit>(QStringLiteral("STG"));

    QStringList seen;
    for (const QChar key : keys) {
        if (key == QLatin1Char('<'))
            QTest::keyClick(strength, Qt::Key_Backspace);
        else if (key == QLatin1Char('^'))
            QTest::keyClick(strength, Qt::Key_Home);
        else
            QTest::keyClick(strength, key.toLatin1());
        QCOMPARE(fixture.sheetText(QStringLiteral("STG")), strength->text());
        if (key != QLatin1Char('^'))
            seen.append(shownRow(fixture, strengthRow));
    }
    QCOMPARE(seen, rows);
    QCOMPARE(strength->cursorPosition(), cursor);
}

void WindowInputTest::sheetChangesShowWithoutEcho_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("ruled ability") << "STG"
                                   << "12";
    QTest::newRow("derived field") << "CNHP"
                                   << "4";
    QTest::newRow("race picker, not in the list") << "PCRace"
                                                  << "Select Race";
    QTest::newRow("class picker, an entry") << "PCClass"
                                            << "Ranger";
    QTest::newRow("step state") << "RAFLG"
                                << "1";
    QTest::newRow("emptied") << "PCHP"
                             << "";
    QTest::newRow("beyond ASCII") << "Text1"
                                  << "Zwölf Münzen";
    QTest::newRow("longer than a line edit's default limit") << "CON" << QString(40000, u'9');
    QTest::newRow("alignment picker, an entry") << "PCAlign"
                                                << "Chaotic Evil";
    QTest::newRow("saving throw") << "SVBW"
                                  << "17";
    QTest::newRow("roll") << "GPROLL"
                          << "5d4 rolled 3, 1, 4, 2";
}

void WindowInputTest::sheetChangesShowWithoutEcho() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture fixture;
    const Field written = *fieldNamed(field.toStdString());
    int changes = 0;
    fixture.sheet.addListener([&](Field changed) { changes += changed == written ? 1 : 0; });

    fixture.sheet.write(written, text.toStdString());
    QCOMPARE(fixture.shown(field), text);
    QCOMPARE(changes, 1); // showing it did not write it back
    QString mismatch;
    QVERIFY2(screenShowsTheSheet(fixture, mismatch), qPrintable(mismatch));
}

void WindowInputTest::sheetOutlivesItsWindow() {
    Sheet sheet;
    attachAbilityRules(sheet);
    ScriptedMessageBox messages;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    {
        SheetWindow window(sheet, messages, random, dialogs);
        sheet.write(Field::STG, "12");
    }
    sheet.write(Field::STG, "13"); // no window left to show it
    QCOMPARE(sheet.text(Field::STMP), std::string("140"));
}

void WindowInputTest::longPasteReachesTheSheetWhole_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("ruled box") << "STG";
    QTest::newRow("picker") << "PCRace";
}

void WindowInputTest::longPasteReachesTheSheetWhole() {
    QFETCH(QString, field);
    WindowFixture fixture;
    const QString paste(100000, u'7');
    QApplication::clipboard()->setText(paste);
    QWidget* control = fixture.window.findChild<QWidget*>(field);
    QLineEdit* box = qobject_cast<QLineEdit*>(control);
    if (!box)
        box = qobject_cast<QComboBox*>(control)->lineEdit();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture.sheet.text(*fieldNamed(field.toStdString())).size(), std::size_t{100000});
    QCOMPARE(box->text(), paste);
}

// Undo and redo are the window's, through its shortcuts, which win over a
// box's own: each run of characters typed in one box is one step back, a
// paste over a selection another.
void WindowInputTest::undoAndRedoKeepWhatWasTyped_data() {
    // Steps: "type TEXT", "paste TEXT", "key SEQUENCE" or "key Redo" (this
    // desktop's key for it).
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text"); // in the box and the sheet at the end
    QTest::newRow("undo of typing") << "STG" << QStringList{"type 18", "key Ctrl+Z"} << "";
    QTest::newRow("redo of typing")
        << "STG" << QStringList{"type 18", "key Ctrl+Z", "key Redo"} << "18";
    QTest::newRow("undo of a paste over all")
        << "CON" << QStringList{"type 9", "key Ctrl+A", "paste 12", "key Ctrl+Z"} << "9";
    QTest::newRow("typing after the redo of a paste over all")
        << "PCHP" << QStringList{"type 19",    "key Ctrl+A", "paste  18 ",       "type 3,",
                                 "key Ctrl+Z", "key Ctrl+Z", "key Ctrl+Shift+Z", "type -"}
        << " 18 -";
    QTest::newRow("typing after the redo of a paste in a picker")
        << "PCRace" << QStringList{"key Ctrl+A", "paste Elf", "type x", "key Ctrl+Z",
                                   "key Ctrl+Z", "key Redo",  "type !"}
        << "Elf!";
}

void WindowInputTest::undoAndRedoKeepWhatWasTyped() {
    QFETCH(QString, field);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QWidget* control = fixture.control(field);
    control->setFocus();
    for (const QString& step : steps) {
        const QString what = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.mid(what.size() + 1);
        if (what == QLatin1String("type")) {
            QTest::keyClicks(control, argument);
        } else if (what == QLatin1String("paste")) {
            QApplication::clipboard()->setText(argument);
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        } else if (argument == QLatin1String("Redo")) {
            QTest::keySequence(control, QKeySequence(QKeySequence::Redo));
        } else {
            QTest::keySequence(control, QKeySequence(argument));
        }
        QCOMPARE(fixture.sheetText(field), fixture.shown(field));
    }
    QCOMPARE(fixture.shown(field), text);
}

void WindowInputTest::pickerKeepsTypedTextExactly_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finish"); // the key that ends the typing
    QTest::newRow("race in lower case, then Tab") << "PCRace"
                                                  << "elf" << int(Qt::Key_Tab);
    QTest::newRow("race in lower case, then Enter") << "PCRace"
                                                    << "halfling" << int(Qt::Key_Return);
    QTest::newRow("start of an entry, then Enter") << "PCClass"
                                                   << "Fighter/" << int(Qt::Key_Return);
    QTest::newRow("entry, then Enter") << "PCClass"
                                       << "Paladin" << int(Qt::Key_Return);
    QTest::newRow("not in the list, then Enter") << "PCClass"
                                                 << "Wizard" << int(Qt::Key_Return);
}

void WindowInputTest::pickerKeepsTypedTextExactly() {
    QFETCH(QString, picker);
    QFETCH(QString, typed);
    QFETCH(int, finish);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    auto* combo = fixture.control<QComboBox>(picker);
    const int entries = combo->count();
    combo->setFocus();

    fixture.typeInto(picker, QString());
    QCOMPARE(fixture.sheetText(picker), QString());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClick(combo, typed.at(i).toLatin1());
        QCOMPARE(combo->currentText(), typed.left(i + 1));
        QCOMPARE(fixture.sheetText(picker), typed.left(i + 1));
    }
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(finish));

    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(fixture.sheetText(picker), typed);
    QCOMPARE(combo->count(), entries);
}

void WindowInputTest::chosenEntryReachesItsStep_data() {
    // Each entry is chosen from the list and its step run; the step knows it.
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    for (const char* race : {"Dwarf", "Elf", "Gnome", "Half-elf", "Halfling", "Human"})
        QTest::addRow("race %s", race) << "PCRace" << race << "PCRaceT" << race;
    for (const char* fighting :
         {"Fighter", "Ranger", "Paladin", "Fighter/Thief", "Fighter/Cleric", "Fighter/Mage",
          "Fighter/Mage/Thief", "Fighter/Illusionist", "Cleric/Ranger", "Fighter/Mage/Cleric"})
        QTest::addRow("class %s", fighting) << "PCClass" << fighting << "CLCAT"
                                            << "1";
    for (const char* caster : {"Mage", "Illusionist"})
        QTest::addRow("class %s", caster) << "PCClass" << caster << "CLCAT"
                                          << "2";
    for (const char* other :
         {"Thief", "Cleric", "Druid", "Bard", "Mage/Thief", "Cleric/Illusionist", "Cleric/Thief",
          "Illusionist/Thief", "Cleric/Mage"})
        QTest::addRow("class %s", other) << "PCClass" << other << "CLCAT"
                                         << "0";
}

void WindowInputTest::chosenEntryReachesItsStep() {
    QFETCH(QString, picker);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    for (const char* ability : {"STG", "DEX", "CON", "INL", "WIS", "CHA"})
        fixture.typeInto(QLatin1String(ability), QStringLiteral("15"));

    auto* combo = fixture.control<QComboBox>(picker);
    chooseFromList(combo, entry);
    QCOMPARE(combo->currentText(), entry);
    QCOMPARE(fixture.sheetText(picker), entry);

    fixture.control<QPushButton>(picker == "PCRace" ? "Command2" : "Command3")->click();
    QCOMPARE(fixture.shown(field), text);
}

void WindowInputTest::buttonsRunTheirSteps_data() {
    QTest::addColumn<QStringList>("typed"); // "field=text", typed before the clicks
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown"); // "field=text" on screen afterwards
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("draws");

    // Three draws that give 12 for every ability: dice of 4.5, 4 and 4.
    QTest::newRow("Generate Statistics starts a new character")
        << QStringList{"RAFLG=1", "CLFLG=1", "CLCAT=2", "PCRace=Elf", "PCClass=Mage", "INML=6th"}
        << "Command1" << 1
        << QStringList{"STG=12",
                       "DEX=12",
                       "CON=12",
                       "INL=12",
                       "WIS=12",
                       "CHA=12",
                       "COM=12",
                       "STHP=0",
                       "STWA=45",
                       "INNL=3",
                       "STPD=0",
                       "RAFLG=0",
                       "CLFLG=0",
                       "CLCAT=0",
                       "PCRace=Select Race",
                       "PCClass=Select Class",
                       "INML="}
        << QStringList{} << 21;
    QTest::newRow("Racial Adjustment for a dwarf")
        << QStringList{"STG=8", "CON=11", "CHA=10", "PCRace=Dwarf"} << "Command2" << 1
        << QStringList{"CON=12", "CHA=9", "RAFLG=1", "PCRaceT=Dwarf"} << QStringList{} << 0;
    QTest::newRow("Racial Adjustment twice")
        << QStringList{"STG=8", "CON=11", "CHA=10", "PCRace=Dwarf"} << "Command2" << 2
        << QStringList{"CON=12", "CHA=9", "PCRace=Dwarf"}
        << QStringList{"The character race has already been chosen"} << 0;
    QTest::newRow("Class Adjustment for a fighter with 18 Strength")
        << QStringList{"STG=18", "PCClass=Fighter"} << "Command3" << 1
        << QStringList{"CLCAT=1", "STPD=59", "STHP=2", "STWA=160", "CLFLG=1", "PCClassT=Fighter"}
        << QStringList{} << 1;
    QTest::newRow("Class Adjustment twice")
        << QStringList{"STG=18", "PCClass=Fighter"} << "Command3" << 2
        << QStringList{"CLFLG=1", "PCClass=Fighter"}
        << QStringList{"The character class has already been chosen"} << 1;
    // A 3 on the mage's hit die, a 3 on its gold die (and 1 more).
    QTest::newRow("Roll Hit Points and Gold for a mage")
        << QStringList{"CON=12", "INL=9", "PCClass=Mage"} << "Command4" << 1
        << QStringList{"PCHP=3", "Text1=40", "HPROLL=d4 rolled 3, adjustment +0",
                       "GPROLL=1d4 + 1 rolled 3", "HPFLG=1"}
        << QStringList{} << 2;
    QTest::newRow("Roll Hit Points and Gold twice, told without a box")
        << QStringList{"CON=12", "INL=9", "PCClass=Mage"} << "Command4" << 2
        << QStringList{"PCHP=3", "Text1=40", "HPFLG=1", "PCClass=Mage"} << QStringList{} << 2;
}

void WindowInputTest::buttonsRunTheirSteps() {
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, messages);
    QFETCH(int, draws);
    WindowFixture fixture;
    fixture.random.script({7.0f / 12.0f, 0.5f, 0.5f});
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    for (const QString& entry : typed)
        fixture.typeInto(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    for (int i = 0; i < clicks; ++i) {
        if (i > 0) { // the user picks something else before clicking again
            fixture.typeInto(QStringLiteral("PCRace"), QStringLiteral("Gnome"));
            fixture.typeInto(QStringLiteral("PCClass"), QStringLiteral("Mage"));
        }
        QTest::mouseClick(fixture.control(button), Qt::LeftButton);
    }

    for (const QString& entry : shown)
        QCOMPARE(entry.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') +
                     fixture.shown(entry.section(QLatin1Char('='), 0, 0)),
                 entry);
    QCOMPARE(fixture.messages.shown, messages);
    QCOMPARE(fixture.random.draws, draws);
    QString mismatch;
    QVERIFY2(screenShowsTheSheet(fixture, mismatch), qPrintable(mismatch));
}

void WindowInputTest::alignmentPickerOffersWhatTheClassAllows_data() {
    QTest::addColumn<QStringList>("classes"); // typed into the class picker in turn
    QTest::addColumn<QStringList>("offered");
    const QStringList good{"Lawful Good", "Neutral Good", "Chaotic Good"};
    const QStringList all = qtTexts(alignmentList);
    const QStringList notLawfulGood = all.mid(1);
    QTest::newRow("paladin") << QStringList{"Paladin"} << QStringList{"Lawful Good"};
    QTest::newRow("ranger") << QStringList{"Ranger"} << good;
    QTest::newRow("druid") << QStringList{"Druid"} << QStringList{"True Neutral"};
    QTest::newRow("bard") << QStringList{"Bard"}
                          << QStringList{"Neutral Good", "Lawful Neutral", "True Neutral",
                                         "Chaotic Neutral", "Neutral Evil"};
    QTest::newRow("thief") << QStringList{"Thief"} << notLawfulGood;
    QTest::newRow("cleric/ranger: the ranger's") << QStringList{"Cleric/Ranger"} << good;
    QTest::newRow("fighter/thief: the thief's") << QStringList{"Fighter/Thief"} << notLawfulGood;
    QTest::newRow("fighter/mage/thief: the thief's")
        << QStringList{"Fighter/Mage/Thief"} << notLawfulGood;
    QTest::newRow("a class of no limits") << QStringList{"Mage"} << all;
    QTest::newRow("a typed text that is no class") << QStringList{"Wizard"} << all;
    QTest::newRow("a class in lower case is no class") << QStringList{"paladin"} << all;
    QTest::newRow("every alignment again after a paladin")
        << QStringList{"Paladin", "Fighter"} << all;
    QTest::newRow("a druid after a ranger")
        << QStringList{"Ranger", "Druid"} << QStringList{"True Neutral"};
}

void WindowInputTest::alignmentPickerOffersWhatTheClassAllows() {
    QFETCH(QStringList, classes);
    QFETCH(QStringList, offered);
    WindowFixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    auto* picker = fixture.control<QComboBox>(QStringLiteral("PCAlign"));
    fixture.typeInto(QStringLiteral("PCAlign"), QStringLiteral("Chaotic Evil"));
    int written = 0;
    fixture.sheet.addListener([&written](Field field) { written += field == Field::PCAlign; });

    for (const QString& typed : classes)
        fixture.typeInto(QStringLiteral("PCClass"), typed);
    QStringList listed;
    for (int i = 0; i < picker->count(); ++i)
        listed << picker->itemText(i);
    QCOMPARE(listed, offered);

    // Only the list changed: the alignment the player typed is as it was, on
    // the screen and in the sheet, which the list never wrote.
    QCOMPARE(picker->currentText(), QStringLiteral("Chaotic Evil"));
    QCOMPARE(fixture.sheetText(QStringLiteral("PCAlign")), QStringLiteral("Chaotic Evil"));
    QCOMPARE(written, 0);

    // And what it offers, a choice gives.
    for (const QString& entry : {offered.first(), offered.last()}) {
        chooseFromList(picker, entry);
        QCOMPARE(fixture.sheetText(QStringLiteral("PCAlign")), entry);
    }
}

QTEST_MAIN(WindowInputTest)
#include "test_window_input.moc"
