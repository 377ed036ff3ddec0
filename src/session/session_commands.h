// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"
#include "session/edit_kind.h"
#include "sheet/sheet.h"

#include <QString>
#include <QUndoCommand>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillmere {

class CharacterSession;

// One entry of the session's undo history: what one use of the sheet changed
// (a step, a file opened, an edit). Undo puts each field back as it was,
// derived texts included, without running a rule; redo puts in again what
// the use made. The use itself has already happened when the entry is pushed,
// so the first redo, which QUndoStack makes on push, does nothing.
class SheetCommand : public QUndoCommand {
public:
    SheetCommand(CharacterSession& session, const QString& text, Changes changes);

    void undo() override;
    void redo() override;

    const Changes& changes() const { return changes_; }

protected:
    CharacterSession& session() const { return session_; }
    // What else a use puts back or in again, after the sheet's fields.
    virtual void afterUndo() {}
    virtual void afterRedo() {}

    Changes changes_;

private:
    CharacterSession& session_;
    bool done_ = false;
};

// A step, with the rolls it logged: taken back or made again, each is logged
// as such, never taken out of the log.
class StepCommand final : public SheetCommand {
public:
    StepCommand(CharacterSession& session, const QString& text, Changes changes,
                std::vector<std::size_t> rolls);

private:
    void afterUndo() override;
    void afterRedo() override;

    std::vector<std::size_t> rolls_; // the log's entries the step added
};

// An edit of one box. Characters typed one after another into one box, in
// one run of typing, are one entry, from the box's text before the run to its
// text after it; a run that ends where it began leaves no entry.
class EditCommand final : public SheetCommand {
public:
    EditCommand(CharacterSession& session, const QString& text, Field field, EditKind kind,
                std::uint64_t run, Changes changes);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Field field_;
    EditKind kind_;
    std::uint64_t run_; // the session's run of typing the edit was made in
};

// A character opened from a file: undone, the character before it is back,
// with its own rolls and tied to its own file again; the opened one keeps
// whatever was logged for it meanwhile.
class OpenCommand final : public SheetCommand {
public:
    // The log and file of the character the opened one replaced.
    OpenCommand(CharacterSession& session, const QString& text, Changes changes, RollLog otherLog,
                QString otherPath);

private:
    void afterUndo() override { swap(); }
    void afterRedo() override { swap(); }
    void swap();

    RollLog otherLog_;
    QString otherPath_;
};

} // namespace quillmere
