// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace quillmere {

// The player's name as the dice are made from it: trimmed, in Unicode's
// compatibility form (NFKC, so that a full-width "Ａｎｎ" or a ligature is the
// name it looks like), and case-folded, so that "Ann " and "ann" roll alike.
// Files made before the rolling method was bound into the dice folded the
// name without the compatibility form; their dice are made as they were.
QString foldedPlayerName(const QString& name, bool compatibilityForm = true);

// What makes a name one that a game master cannot read for what it is, in
// words ("the player's name mixes Latin and Cyrillic letters", "the player's
// name holds an invisible character, U+200D"); nothing for a fair name. A
// player who tries invisible or look-alike variants of their name gets a
// fresh first attempt each time, which the check cannot otherwise see.
std::optional<QString> playerNameProblem(const QString& name);

} // namespace quillmere
