// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the pieces fit together. The Sheet (src/sheet) holds every piece of the
// character as field texts; the ability rules (src/rules) are attached to it
// and rerun inside every write of their field. The steps (src/steps) are
// plain functions that read and write the sheet and say what they did. The
// CharacterSession (src/session) runs them, logs every die and keeps the
// undo history: it is the model. This window only shows it and forwards what
// the user does: the SheetView is the sheet's own area, built from the
// control table (window/control_table.h), which writes the user's edits into
// the session's sheet; each step is a QAction that its button, its menu entry
// and its shortcut share; the document (window/document.h) ties the
// character to its file; the record output (window/record_output.h) shares
// it; the status line says what each step did.

#include "session/character_session.h"
#include "sheet/sheet.h"
#include "window/document.h"
#include "window/menus.h"
#include "window/record_output.h"
#include "window/sheet_view.h"

#include <QMainWindow>

class QScrollArea;
class QSessionManager;

namespace quillmere {

class Dialogs;
class MessageBox;
class RandomSource;
class StatusLine;
class TableCodeLabel;

// The program's window on one character's session. The sheet, message box,
// random source and dialogs must outlive the window.
class SheetWindow final : public QMainWindow {
    Q_OBJECT

public:
    SheetWindow(Sheet& sheet, MessageBox& messages, RandomSource& random, Dialogs& dialogs,
                QWidget* parent = nullptr);
    ~SheetWindow() override;

    CharacterSession& session() { return session_; }
    QAction* stepAction(Step step) const;
    // What the status line says: the last step's report, or nothing.
    QString statusText() const;
    // Every roll logged for the character so far.
    const RollLog& rolls() const { return session_.rolls(); }
    // The file the character is tied to; empty until one is opened or saved.
    QString filePath() const { return session_.filePath(); }
    // Opens a file into the session, as File > Open does once the file is
    // chosen (see SheetDocument::openFile).
    bool openFile(const QString& path) { return document_.openFile(path); }
    // Says on the status line that a character kept when the window last
    // closed can be recovered, where one is kept.
    void offerKeptCharacter();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createStepActions();
    void runStep(Step step);
    bool namePlayerForTheCode();
    void run(Command command);
    void say(const QString& sentence);
    void sayDone(const QString& sentence);
    QString takeNotes();
    QString playerNote() const;
    void shareOutThievingPoints();
    void showHitPointsClass();
    void commitData(QSessionManager& manager);

    CharacterSession session_;
    RandomSource& clock_; // a party's characters are rolled with it too
    MessageBox& messages_;
    Dialogs& dialogs_;
    SheetDocument document_;
    RecordOutput output_;
    StepActions steps_{};
    Menus menus_;
    SheetView* view_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    TableCodeLabel* tableCodeLabel_ = nullptr;
    // Why the class forbids the alignment, or the race the class, when the last
    // change made them a pair it forbids; said by the edit or step that made
    // the change.
    QString alignmentNote_;
    QString classNote_;
    // Why a thieving skill's points are refused, said by the edit that gave them.
    QString pointsNote_;
    // That hit points and gold were rolled for another class than the one
    // chosen now: marked on the sheet while so, said once when it becomes so.
    QString hitPointsClass_;
    QString hitPointsNote_;
    bool placed_ = false;
};

} // namespace quillmere
