// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/sheet_view.h"

#include <QKeySequence>
#include <QSet>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;

namespace quillmere {

// The window's commands that are not steps, each one entry of the menu bar.
enum class Command : unsigned char {
    New,
    RecoverLast,
    NewParty,
    Open,
    Save,
    SaveAs,
    ExportPdf,
    PrintPreview,
    Print,
    CheckRolls,
    Quit,
    CopyAsText,
    CopyAsMarkdown,
    ThievingSkills,
    TableCode,
    RollHistory,
    KeyboardShortcuts,
    About,
    AboutQt,
};

// What the menus hand back to the window: the entries it fills or reads later.
struct Menus {
    QMenu* recent = nullptr;        // Open Recent, filled as it opens
    QAction* recoverLast = nullptr; // Recover Last Character, there while one is kept
    QAction* undo = nullptr;        // the history's own Undo and Redo
    QAction* redo = nullptr;
    QSet<QKeySequence> shortcuts; // every entry's keys, which win over a box's own
};

// What the menu bar's entries do, as the window wires them.
struct MenuHandlers {
    std::function<void(Command)> run;
    std::function<void()> fillRecent; // Open Recent is about to open
};

// Builds the menu bar from the menu table: File, Edit, Character and Help,
// the steps' own actions in the Character menu, Undo and Redo from the
// session's history, and the table's rules (Rolling Method, Hit Dice at
// Their Largest), which are read from the settings as their menu opens and
// written there as they are chosen.
Menus createMenus(QMainWindow& window, const StepActions& steps, QUndoStack& history,
                  const MenuHandlers& handlers);

} // namespace quillmere
