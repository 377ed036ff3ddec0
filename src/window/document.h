// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/sheet.h"

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

namespace quillmere {

class CharacterSession;
struct Character;
class Dialogs;
class SheetFileReader;

// The character as a document, as Qt's Application example keeps one: the
// file it is tied to shown in the window's title with the unsaved mark
// ("Elf.quillmere[*]"), Open, Open Recent, Save and Save As, and asking about
// unsaved changes before they would be lost. A pipe that a program writes to
// is read while the window goes on. The session, the dialogs and the window
// must outlive the document.
class SheetDocument final : public QObject {
    Q_OBJECT

public:
    SheetDocument(CharacterSession& session, Dialogs& dialogs, QWidget& window);
    ~SheetDocument() override;

    // File > New: a new character in place of this one, once maybeSave
    // allows it.
    void newCharacter();
    void open();
    // Opens a file, as Open does once the file is chosen; a file that cannot
    // be read leaves the character as it was and says why. True when the
    // session now holds the file. A pipe that a program writes to is read
    // while the window goes on, "Reading “NAME”…" on the status line: false
    // then, and the session holds the file, or the window says why not, once
    // the program has done. Another Open, or closing, stops the reading.
    bool openFile(const QString& path);
    void openRecent(const QString& path);
    bool save();
    bool saveAs();
    // Whether the character may be replaced or closed: a character tied to no
    // file goes without a question, as it always has; one with a file asks
    // Save / Discard / Cancel before its unsaved changes are lost.
    bool maybeSave();
    // File > Recover Last Character…: brings back the character kept when
    // the window last closed, tied to no file and unsaved, once maybeSave
    // allows it; or lets it go, as the user says. The kept file goes once the
    // recovered character is saved.
    void recoverKept();
    // As the window closes: a character tied to no file that holds anything
    // is kept (see KeptCharacter). False where it could not be kept, once the
    // user has been told why if they may be asked anything.
    bool keepUnsaved(bool mayTell = true);
    // Stops a pipe being read, as closing does.
    void stopReading();
    void fillRecentMenu(QMenu& menu);
    // What the status line says while a pipe is read; empty otherwise.
    QString readingNote() const;

signals:
    // A sentence for the status line.
    void said(const QString& sentence);
    // A character was put in place from a file.
    void opened();
    // A character was kept in the data folder, or one kept was let go.
    void keptChanged();

private:
    void load(const QString& path, Character character);
    bool saveTo(const QString& path);
    void setCurrentFile(const QString& path);
    void showModified();

    CharacterSession& session_;
    Dialogs& dialogs_;
    QWidget& window_;
    SheetFileReader* reader_;
    QString readingPath_; // the pipe being read
    bool loading_ = false;
    bool recovered_ = false; // the character is the kept one, not saved since
    bool changedWhileReading_ = false;
    Sheet::ListenerId listenerId_ = 0;
};

} // namespace quillmere
