// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo/sheet_command.h"

#include <algorithm>
#include <utility>

namespace quillmere {

SheetCommand::SheetCommand(Sheet& sheet, const QString& text, Changes changes)
    : QUndoCommand(text), changes_(std::move(changes)), sheet_(sheet) {}

void SheetCommand::undo() {
    sheet_.undo(changes_);
    if (afterUndo)
        afterUndo();
}

void SheetCommand::redo() {
    if (!std::exchange(done_, true))
        return;
    sheet_.redo(changes_);
    if (afterRedo)
        afterRedo();
}

TypingCommand::TypingCommand(Sheet& sheet, const QString& text, Field field, Changes changes,
                             bool continues)
    : SheetCommand(sheet, text, std::move(changes)), field_(field), continues_(continues) {}

int TypingCommand::id() const {
    // One id for each box, apart from every step's (-1, never merged).
    return 1 + static_cast<int>(indexOf(field_));
}

bool TypingCommand::mergeWith(const QUndoCommand* other) {
    const auto* edit = static_cast<const TypingCommand*>(other); // the same id: typing
    if (!edit->continues_)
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

} // namespace quillmere
