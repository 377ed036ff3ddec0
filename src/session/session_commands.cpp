// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session_commands.h"

#include "session/character_session.h"

#include <algorithm>
#include <utility>

namespace quillmere {

SheetCommand::SheetCommand(CharacterSession& session, const QString& text, Changes changes)
    : QUndoCommand(text), changes_(std::move(changes)), session_(session) {}

void SheetCommand::undo() {
    session_.sheet().undo(changes_);
    afterUndo();
}

void SheetCommand::redo() {
    if (!std::exchange(done_, true))
        return;
    session_.sheet().redo(changes_);
    afterRedo();
}

StepCommand::StepCommand(CharacterSession& session, const QString& text, Changes changes,
                         std::vector<std::size_t> rolls)
    : SheetCommand(session, text, std::move(changes)), rolls_(std::move(rolls)) {}

void StepCommand::afterUndo() {
    session().logTaken(RollPurpose::Undone, rolls_);
}

void StepCommand::afterRedo() {
    session().logTaken(RollPurpose::Redone, rolls_);
}

EditCommand::EditCommand(CharacterSession& session, const QString& text, Field field, EditKind kind,
                         std::uint64_t run, Changes changes)
    : SheetCommand(session, text, std::move(changes)), field_(field), kind_(kind), run_(run) {}

int EditCommand::id() const {
    // One id for each box, apart from every step's (-1, never merged).
    return 1 + static_cast<int>(indexOf(field_));
}

// The one place that says whether an edit goes on the entry before it: a
// character typed in the same box, in the same run of typing, after typing
// (a character typed over a selection begins a run; a paste is never part of
// one).
bool EditCommand::mergeWith(const QUndoCommand* other) {
    const auto* edit = static_cast<const EditCommand*>(other); // the same id: the same box
    if (edit->kind_ != EditKind::Typed || kind_ == EditKind::Other || edit->run_ != run_)
        return false;
    for (const FieldChange& change : edit->changes()) {
        const auto known = std::ranges::find(changes_, change.field, &FieldChange::field);
        if (known == changes_.end())
            changes_.push_back(change);
        else
            known->after = change.after;
    }
    std::erase_if(changes_,
                  [](const FieldChange& change) { return change.before == change.after; });
    setObsolete(changes_.empty());
    return true;
}

OpenCommand::OpenCommand(CharacterSession& session, const QString& text, Changes changes,
                         RollLog otherLog, QString otherPath)
    : SheetCommand(session, text, std::move(changes)), otherLog_(std::move(otherLog)),
      otherPath_(std::move(otherPath)) {}

void OpenCommand::swap() {
    session().exchange(otherLog_, otherPath_);
}

} // namespace quillmere
