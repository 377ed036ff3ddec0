// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace quillmere {

class CharacterSession;
class Dialogs;
struct Record;

// The character's record, shared as the sheet holds it now: a one-page PDF,
// printed or previewed, or copied as text or Markdown. None of these changes
// the character.
class RecordOutput final {
public:
    RecordOutput(const CharacterSession& session, Dialogs& dialogs, QWidget& window)
        : session_(session), dialogs_(dialogs), window_(window) {}

    // The record of the character as it stands, dated today, with the summary
    // of its rolls.
    Record record() const;

    // Each says what it did, for the status line: nothing where the user
    // cancelled or a failure was told.
    QString exportPdf();
    QString print();
    void printPreview();
    QString copyAsText();
    QString copyAsMarkdown();

private:
    const CharacterSession& session_;
    Dialogs& dialogs_;
    QWidget& window_;
};

} // namespace quillmere
