// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/menus.h"

#include "rules/rolling_methods.h"
#include "window/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QUndoStack>
#include <array>

namespace quillmere {
namespace {

const char* const context = "Menus";

// One line of the menu bar, in the order shown.
struct MenuRow {
    enum class Kind : unsigned char {
        Menu,  // a menu of the bar begins: text is its title
        Entry, // a command
        Separator,
        Recent, // the Open Recent submenu
        Undo,   // the history's own Undo and Redo
        Redo,
        Steps,       // the four steps' actions
        Methods,     // the Rolling Method submenu
        LargestDice, // Hit Dice at Their Largest
    };
    Kind kind;
    const char* text = nullptr; // with its mnemonic
    Command command = Command::Open;
    // The desktop's keys for a standard command, with the common ones where it
    // has none; or keys of the program's own.
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination key{};
    const char* tip = nullptr;
};

using enum MenuRow::Kind;

// clang-format off
const std::array menuTable{
    MenuRow{Menu, QT_TRANSLATE_NOOP("Menus", "&File")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&New"), Command::New, QKeySequence::New, Qt::CTRL | Qt::Key_N,
            QT_TRANSLATE_NOOP("Menus", "Start a new character in this window")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Open…"), Command::Open, QKeySequence::Open, Qt::CTRL | Qt::Key_O,
            QT_TRANSLATE_NOOP("Menus", "Open a saved character")},
    MenuRow{Recent, QT_TRANSLATE_NOOP("Menus", "Open &Recent")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Recover &Last Character…"), Command::RecoverLast, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Bring back the character kept when Quillmere last closed without saving it")},
    MenuRow{Separator},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Save"), Command::Save, QKeySequence::Save, Qt::CTRL | Qt::Key_S,
            QT_TRANSLATE_NOOP("Menus", "Save the character to its file")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Save &As…"), Command::SaveAs, QKeySequence::SaveAs,
            Qt::CTRL | Qt::SHIFT | Qt::Key_S, QT_TRANSLATE_NOOP("Menus", "Save the character to a file of your choice")},
    MenuRow{Separator},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Export as PDF…"), Command::ExportPdf, QKeySequence::UnknownKey,
            Qt::CTRL | Qt::Key_E, QT_TRANSLATE_NOOP("Menus", "Write the character's record as a one-page PDF")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Print Pre&view…"), Command::PrintPreview, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "See the character's record as it will be printed")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Print…"), Command::Print, QKeySequence::Print, Qt::CTRL | Qt::Key_P,
            QT_TRANSLATE_NOOP("Menus", "Print the character's record on one page")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "New Part&y…"), Command::NewParty, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Make a party of ready-made characters, with their files and a roster")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Check Rolls…"), Command::CheckRolls, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Recompute every logged roll from the table code and compare it with the sheet")},
    MenuRow{Separator},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Quit"), Command::Quit, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q,
            QT_TRANSLATE_NOOP("Menus", "Close the character and end Quillmere")},

    MenuRow{Menu, QT_TRANSLATE_NOOP("Menus", "&Edit")},
    MenuRow{Undo, QT_TRANSLATE_NOOP("Menus", "&Undo"), Command::Open, QKeySequence::Undo, Qt::CTRL | Qt::Key_Z,
            QT_TRANSLATE_NOOP("Menus", "Take back the last step, edit or opened file")},
    MenuRow{Redo, QT_TRANSLATE_NOOP("Menus", "&Redo"), Command::Open, QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
            QT_TRANSLATE_NOOP("Menus", "Make again what was taken back")},
    MenuRow{Separator},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Copy Character as &Text"), Command::CopyAsText, QKeySequence::UnknownKey,
            Qt::CTRL | Qt::SHIFT | Qt::Key_C, QT_TRANSLATE_NOOP("Menus", "Copy the character's record as text in aligned columns")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Copy Character as &Markdown"), Command::CopyAsMarkdown, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Copy the character's record as Markdown tables")},

    MenuRow{Menu, QT_TRANSLATE_NOOP("Menus", "&Character")},
    MenuRow{Steps},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Thie&ving Skills…"), Command::ThievingSkills, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Share out a thief's or bard's skill points")},
    MenuRow{Separator},
    MenuRow{Methods, QT_TRANSLATE_NOOP("Menus", "Rolling &Method")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Table Code…"), Command::TableCode, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Roll with the game master's code, so every roll can be checked")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "Roll Histor&y"), Command::RollHistory, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Every roll made for this character, newest last")},
    MenuRow{Separator},
    MenuRow{LargestDice, QT_TRANSLATE_NOOP("Menus", "Hit Dice at Their &Largest"), Command::Open, QKeySequence::UnknownKey, {},
            QT_TRANSLATE_NOOP("Menus", "Take each hit die at its largest instead of rolling it")},

    MenuRow{Menu, QT_TRANSLATE_NOOP("Menus", "&Help")},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&Keyboard Shortcuts"), Command::KeyboardShortcuts},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "&About Quillmere"), Command::About},
    MenuRow{Entry, QT_TRANSLATE_NOOP("Menus", "About &Qt"), Command::AboutQt},
};
// clang-format on

QString translated(const char* text) {
    return QCoreApplication::translate(context, text);
}

// This desktop's keys for a standard command, or the common ones where it has none.
QList<QKeySequence> keysOf(const MenuRow& row) {
    QList<QKeySequence> keys;
    if (row.standard != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(row.standard);
    if (keys.isEmpty() && row.key.toCombined() != 0)
        keys = {row.key};
    return keys;
}

void describe(QAction& action, const MenuRow& row) {
    action.setText(translated(row.text));
    action.setShortcuts(keysOf(row));
    if (row.tip)
        action.setStatusTip(translated(row.tip));
}

// The table's way of rolling the abilities, remembered as the table keeps it
// from one character to the next.
void addMethods(QMenu& character, const MenuRow& row) {
    QMenu* methods = character.addMenu(translated(row.text));
    auto* group = new QActionGroup(methods);
    // The numerals share their letters, so each entry's mnemonic is its
    // numeral's value: Alt+C, M, 5 chooses method V.
    for (const MethodRow& method : methodTable) {
        const auto number = static_cast<int>(method.method) + 1;
        QAction* entry = methods->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(QString::fromUtf8(shownMethodName(method))));
        entry->setCheckable(true);
        entry->setData(static_cast<int>(method.method));
        entry->setStatusTip(QCoreApplication::translate(context, "Roll the abilities by method %1")
                                .arg(QString::fromUtf8(method.numeral)));
        group->addAction(entry);
    }
    QObject::connect(methods, &QMenu::aboutToShow, methods, [group] {
        const int remembered = static_cast<int>(Settings::rollingMethod());
        for (QAction* entry : group->actions())
            entry->setChecked(entry->data().toInt() == remembered);
    });
    QObject::connect(group, &QActionGroup::triggered, methods, [](QAction* entry) {
        Settings::setRollingMethod(static_cast<RollingMethod>(entry->data().toInt()));
    });
}

// A common table rule, remembered as the table keeps it from one character to
// the next.
void addLargestDice(QMenu& character, const MenuRow& row) {
    QAction* largest = character.addAction(QString());
    describe(*largest, row);
    largest->setCheckable(true);
    QObject::connect(&character, &QMenu::aboutToShow, largest, [largest] {
        const QSignalBlocker quiet(largest);
        largest->setChecked(Settings::largestHitDice());
    });
    QObject::connect(largest, &QAction::toggled, largest,
                     [](bool on) { Settings::setLargestHitDice(on); });
}

} // namespace

Menus createMenus(QMainWindow& window, const StepActions& steps, QUndoStack& history,
                  const MenuHandlers& handlers) {
    Menus menus;
    QMenu* menu = nullptr;
    for (const MenuRow& row : menuTable) {
        switch (row.kind) {
        case Menu:
            menu = window.menuBar()->addMenu(translated(row.text));
            break;
        case Entry: {
            QAction* action = menu->addAction(QString());
            describe(*action, row);
            QObject::connect(action, &QAction::triggered, &window,
                             [run = handlers.run, command = row.command] { run(command); });
            if (row.command == Command::RecoverLast)
                menus.recoverLast = action;
            break;
        }
        case Separator:
            menu->addSeparator();
            break;
        case Recent:
            menus.recent = menu->addMenu(translated(row.text));
            QObject::connect(menus.recent, &QMenu::aboutToShow, &window, handlers.fillRecent);
            break;
        case Undo:
        case Redo: {
            // "Undo Generate Statistics": the entry names what it takes back.
            QAction* action = row.kind == Undo
                                  ? history.createUndoAction(menu, translated(row.text))
                                  : history.createRedoAction(menu, translated(row.text));
            action->setShortcuts(keysOf(row));
            action->setStatusTip(translated(row.tip));
            menu->addAction(action);
            (row.kind == Undo ? menus.undo : menus.redo) = action;
            break;
        }
        case Steps:
            for (QAction* step : steps)
                if (step)
                    menu->addAction(step);
            break;
        case Methods:
            addMethods(*menu, row);
            break;
        case LargestDice:
            addLargestDice(*menu, row);
            break;
        }
    }
    for (const QAction* action : window.findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            menus.shortcuts.insert(key);
    return menus;
}

} // namespace quillmere
