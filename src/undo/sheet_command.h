// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/sheet.h"

#include <QString>
#include <QUndoCommand>
#include <functional>

namespace quillmere {

// One entry of the window's undo history: what one use of the sheet changed
// (a step, a file opened, a burst of typing in one box). Undo puts each field
// back as it was, derived texts included, without running a rule; redo puts
// in again what the use made. The use itself has already happened when the
// entry is pushed, so the first redo, which QUndoStack makes on push, does
// nothing.
class SheetCommand : public QUndoCommand {
public:
    SheetCommand(Sheet& sheet, const QString& text, Changes changes);

    void undo() override;
    void redo() override;

    const Changes& changes() const { return changes_; }

    // Run after the sheet is put back or in again, such as tying the window
    // to the file an opening replaced.
    std::function<void()> afterUndo;
    std::function<void()> afterRedo;

protected:
    Changes changes_;

private:
    Sheet& sheet_;
    bool done_ = false;
};

// Typing in one box: the edits of one burst merge into one entry, from the
// box's text before the burst to its text after it; a burst that ends where
// it began leaves no entry.
class TypingCommand final : public SheetCommand {
public:
    // continues: this edit goes on the burst that the entry on top of the
    // history began, when that entry is of the same box.
    TypingCommand(Sheet& sheet, const QString& text, Field field, Changes changes, bool continues);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Field field_;
    bool continues_;
};

} // namespace quillmere
