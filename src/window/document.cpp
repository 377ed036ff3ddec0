// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/document.h"

#include "file/sheet_file.h"
#include "file/sheet_file_reader.h"
#include "session/character_session.h"
#include "window/control_table.h"
#include "window/dialogs.h"
#include "window/file_names.h"
#include "window/kept_character.h"
#include "window/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QUndoStack>
#include <QWidget>
#include <utility>

namespace quillmere {

SheetDocument::SheetDocument(CharacterSession& session, Dialogs& dialogs, QWidget& window)
    : session_(session), dialogs_(dialogs), window_(window), reader_(new SheetFileReader(this)) {
    // The unsaved mark follows the history: saved is clean, and undoing back
    // to it clears the mark.
    connect(session_.history(), &QUndoStack::cleanChanged, this, &SheetDocument::showModified);
    connect(&session_, &CharacterSession::filePathChanged, this, &SheetDocument::setCurrentFile);
    // A pipe's program may write long after Open has asked about the unsaved
    // changes: what was changed meanwhile is asked about before the character
    // is replaced.
    connect(reader_, &SheetFileReader::finished, this, [this](const SheetReading& reading) {
        const QString path = std::exchange(readingPath_, {});
        emit said({});
        const bool changed = std::exchange(changedWhileReading_, false);
        if (const auto* problem = std::get_if<Problem>(&reading))
            tellFailure(dialogs_, &window_, tr("open “%1”").arg(fileNameOf(path)), *problem);
        else if (!changed || maybeSave())
            load(path, std::get<Character>(reading));
    });
    listenerId_ = session_.sheet().addListener([this](Field) {
        if (!loading_ && reader_->isReading())
            changedWhileReading_ = true;
    });
}

SheetDocument::~SheetDocument() {
    session_.sheet().removeListener(listenerId_);
}

QString SheetDocument::readingNote() const {
    return readingPath_.isEmpty() ? QString() : tr("Reading “%1”…").arg(fileNameOf(readingPath_));
}

void SheetDocument::stopReading() {
    if (!reader_->isReading())
        return;
    reader_->stop();
    readingPath_.clear();
    changedWhileReading_ = false;
    emit said({});
}

void SheetDocument::newCharacter() {
    stopReading();
    if (!maybeSave())
        return;
    session_.startNew();
    recovered_ = false;
}

void SheetDocument::recoverKept() {
    switch (dialogs_.askToRecover(&window_)) {
    case Dialogs::Kept::Cancel:
        return;
    case Dialogs::Kept::Discard:
        KeptCharacter::forget();
        emit keptChanged();
        emit said(tr("The kept character has been discarded."));
        return;
    case Dialogs::Kept::Recover:
        break;
    }
    stopReading();
    if (!maybeSave())
        return;
    SheetReading reading = KeptCharacter::read();
    if (const auto* problem = std::get_if<Problem>(&reading))
        return tellFailure(dialogs_, &window_, tr("recover the last character"), *problem);
    auto& character = std::get<Character>(reading);
    loading_ = true;
    session_.recover(std::move(character.texts), std::move(character.log));
    loading_ = false;
    recovered_ = true;
    emit opened();
    emit said(tr("The last character is back, tied to no file: it stays kept until it is saved."));
}

bool SheetDocument::keepUnsaved(bool mayTell) {
    if (!session_.filePath().isEmpty() || !session_.holdsWork())
        return true;
    if (const Failure failure = KeptCharacter::keep(session_)) {
        if (mayTell)
            tellFailure(dialogs_, &window_, tr("keep the character"), *failure);
        return false;
    }
    emit keptChanged();
    return true;
}

void SheetDocument::open() {
    stopReading();
    if (!maybeSave())
        return;
    const QString& current = session_.filePath();
    const QString folder = current.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(current).absolutePath();
    const QString path = dialogs_.openPath(&window_, folder);
    if (!path.isEmpty())
        openFile(path);
}

bool SheetDocument::openFile(const QString& path) {
    stopReading();
    std::optional<SheetReading> reading = reader_->open(path);
    if (!reading) {
        readingPath_ = path;
        emit said(readingNote());
        return false;
    }
    if (const auto* problem = std::get_if<Problem>(&*reading)) {
        tellFailure(dialogs_, &window_, tr("open “%1”").arg(fileNameOf(path)), *problem);
        return false;
    }
    load(path, std::move(std::get<Character>(*reading)));
    return true;
}

void SheetDocument::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        Settings::forgetRecentFile(path);
        dialogs_.tell(&window_, tr("“%1” is no longer there (%2), so it has been taken off the "
                                   "recent files.")
                                    .arg(fileNameOf(path), QDir::toNativeSeparators(path)));
        return;
    }
    stopReading();
    if (maybeSave())
        openFile(path);
}

void SheetDocument::load(const QString& path, Character character) {
    loading_ = true;
    session_.open(std::move(character.texts), std::move(character.log), path);
    loading_ = false;
    recovered_ = false;
    Settings::rememberRecentFile(path);
    emit opened();
}

bool SheetDocument::save() {
    return session_.filePath().isEmpty() ? saveAs() : saveTo(session_.filePath());
}

bool SheetDocument::saveAs() {
    // Named after the character, else after the sheet's own file.
    const QString& current = session_.filePath();
    const QString named = fileNameFor(session_.sheet().text(Field::PCName));
    const QString suggestion =
        !named.isEmpty() || current.isEmpty()
            ? suggestedFolder(current).filePath(QStringLiteral("%1.%2").arg(
                  named.isEmpty() ? tr("Character") : named, QLatin1String(sheetFileSuffix)))
            : current;
    const QString path = dialogs_.savePath(&window_, suggestion);
    return !path.isEmpty() && saveTo(path);
}

bool SheetDocument::saveTo(const QString& path) {
    if (const Failure failure = saveSheetFile(session_.sheet().texts(), path, session_.rolls())) {
        tellFailure(dialogs_, &window_, tr("save “%1”").arg(fileNameOf(path)), *failure);
        return false;
    }
    session_.setSaved(path);
    Settings::rememberRecentFile(path);
    if (std::exchange(recovered_, false)) {
        KeptCharacter::forget(); // the file holds it now
        emit keptChanged();
    }
    return true;
}

bool SheetDocument::maybeSave() {
    if (session_.filePath().isEmpty() || !session_.isModified())
        return true;
    switch (dialogs_.askToSave(&window_, fileNameOf(session_.filePath()))) {
    case Dialogs::Unsaved::Save:
        return save();
    case Dialogs::Unsaved::Discard:
        return true;
    case Dialogs::Unsaved::Cancel:
        break;
    }
    return false;
}

void SheetDocument::setCurrentFile(const QString& path) {
    // "[*]" is where the unsaved mark shows; a character of no file has none.
    const QString program = QString::fromUtf8(sheetFrame.caption);
    window_.setWindowTitle(path.isEmpty() ? program
                                          : tr("%1[*] — %2").arg(fileNameOf(path), program));
    window_.setWindowFilePath(path);
    showModified();
}

// Only a character tied to a file has an unsaved mark.
void SheetDocument::showModified() {
    window_.setWindowModified(!session_.filePath().isEmpty() && session_.isModified());
}

void SheetDocument::fillRecentMenu(QMenu& menu) {
    menu.clear();
    const QStringList paths = Settings::recentFiles();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // "&1 name" gives each entry its number as mnemonic.
        QAction* entry = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(fileNameOf(path)),
                                        this, [this, path] { openRecent(path); });
        entry->setStatusTip(path);
    }
    if (paths.isEmpty())
        menu.addAction(tr("No recent files"))->setEnabled(false);
}

} // namespace quillmere
