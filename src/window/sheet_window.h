// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pieces fit together. The Sheet (src/sheet) holds every piece of the
// character as field texts and is the only state there is. The ability rules
// (src/rules) are attached to the sheet and rerun inside every write of their
// field; the race and class tables sit beside them. The steps (src/steps) are
// plain functions that read and write the sheet. A file (src/file) holds a
// sheet's texts. The SheetView is the sheet's own area, built from the control
// table (window/control_table.h): each box and picker shows one field and
// writes the user's edits straight into the sheet. Each step is a QAction; its
// button on the sheet and its entry in this window's menu trigger the same
// action. This window adds the menu bar, the file the sheet is tied to, and
// a status line that says what each step did.

#include "dice/character_dice.h"
#include "log/roll_log.h"
#include "sheet/sheet.h"
#include "window/control_table.h"
#include "window/sheet_view.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QSet>
#include <optional>

class QLabel;
class QMenu;
class QScrollArea;
class QUndoStack;

namespace quillmere {

class Dialogs;
class MessageBox;
class SheetCommand;
struct Problem;
class RandomSource;
struct Record;
class SheetFileReader;
struct Character;

// The program's window: the sheet, its menu bar and its file. The sheet,
// message box, random source and dialogs must outlive the window.
class SheetWindow final : public QMainWindow {
    Q_OBJECT

public:
    SheetWindow(Sheet& sheet, MessageBox& messages, RandomSource& random, Dialogs& dialogs,
                QWidget* parent = nullptr);
    ~SheetWindow() override;

    QAction* stepAction(Step step) const;
    // What the status line says: the last step's report, or nothing.
    QString statusText() const;
    // Every roll logged for the character so far.
    const RollLog& rolls() const { return log_; }
    // The file the sheet is tied to; empty until one is opened or saved.
    QString filePath() const { return filePath_; }

    // Opens a file into the sheet, as File > Open does once the file is
    // chosen; a file that cannot be read leaves the sheet as it was and says
    // why. True when the sheet now holds the file. A pipe that a program
    // writes to is read while the window goes on, "Reading “NAME”…" in the
    // status line: false then, and the sheet holds the file, or the window
    // says why not, once the program has done. Another Open, or closing the
    // window, stops the reading.
    bool openFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createStepActions();
    void runStep(Step step);
    QString generateStatistics();
    void rollOnFrom(std::uint64_t draw);
    void log(std::vector<RollEntry> entries);
    void logStep(RollPurpose purpose, const std::vector<std::size_t>& rolls);
    static std::string now();
    void askForTableCode();
    void showRollHistory();
    void checkRolls();
    void remember(SheetCommand* command);
    void rememberEdit(Field field, SheetView::EditKind kind);
    void endTyping();
    void undo();
    void redo();
    void createMenus();
    void createStatusLine();
    void say(const QString& sentence);
    void createReader();
    void open();
    void load(const QString& path, Character character);
    void stopReading();
    // What the status line says while a pipe is read; empty otherwise.
    QString readingNote() const;
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    bool mayReplaceSheet();
    Record record() const;
    void exportPdf();
    void print();
    void printPreview();
    void copyAsText();
    void copyAsMarkdown();
    void tell(const QString& doing, const Problem& problem);
    void tieTo(const QString& path);
    void showTiedTo(const QString& path);
    void showModified();
    void noteChange();
    void fillRecentMenu();
    void openRecent(const QString& path);
    void showShortcuts();
    void showAbout();
    void fitToScreen();

    Sheet& sheet_;
    MessageBox& messages_;
    CharacterDice dice_;
    Dialogs& dialogs_;
    StepActions steps_{};
    // The menus' keys, which win over a box's own; kept as the menus are
    // built, since a key press in a box asks for them every time.
    QSet<QKeySequence> menuShortcuts_;
    SheetView* view_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QUndoStack* history_ = nullptr;
    // Every die rolled for the character; it goes with the character, into
    // its file and out of it.
    RollLog log_;
    QString tableCode_;             // the game master's, while the table plays with one
    std::optional<Field> typingIn_; // the box of the burst of typing going on
    QMenu* recentMenu_ = nullptr;
    QAction* largestHitDice_ = nullptr;
    QLabel* statusLine_ = nullptr;
    SheetFileReader* reader_ = nullptr;
    // Why the class forbids the alignment, when the last change of either made
    // them a pair it forbids; said by the edit or step that made the change.
    QString alignmentNote_;
    QString filePath_;
    QString readingPath_; // the pipe being read
    bool loading_ = false;
    bool changedWhileReading_ = false;
    Sheet::ListenerId listenerId_ = 0;
};

} // namespace quillmere
