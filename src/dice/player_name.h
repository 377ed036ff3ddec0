// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace quillmere {

// The longest player's name a check reads: a longer one is a difference,
// and is folded, judged and printed only as far as this, so that a name of
// megabytes costs no more than one of a thousand characters.
inline constexpr qsizetype longestPlayerName = 1000;

// The player's name as the dice are made from it: its first
// longestPlayerName characters, trimmed, in Unicode's compatibility form (NFKC, so
// that a full-width "Ａｎｎ" or a ligature is the name it looks like), and
// case-folded, so that "Ann " and "ann" roll alike. Files made before the
// rolling method was bound into the dice folded the name without the
// compatibility form; their dice are made as they were.
QString foldedPlayerName(const QString& name, bool compatibilityForm = true);

// The sheet's player's name (UTF-8) as far as a check reads it: enough to
// hold longestPlayerName characters and one more, so that a longer name is
// seen to be one, however long it is.
QString readPlayerName(std::string_view utf8);

// The one fold two spellings of a name are compared by (the table's and the
// sheet's, or two sheets' of one party): NFKC, case-folded, every run of
// white space one space, trimmed. Only the first longestPlayerName
// characters (and one more, so that a longer name never folds to a shorter
// one) are folded.
QString comparedPlayerName(const QString& name);

// The players the game master lists, "Ann, Bob, Cy": each trimmed, the empty
// ones left out.
QStringList playerNamesIn(const QString& list);

// What makes a name one that a game master cannot read for what it is, in
// words ("the player's name mixes Latin and Cyrillic letters", "the player's
// name holds an invisible character, U+200D", "the player's name holds two
// spaces in a row"); nothing for a fair name. A player who tries invisible or
// look-alike variants of their name gets a fresh first attempt each time,
// which the check cannot otherwise see.
std::optional<QString> playerNameProblem(const QString& name);

// What does not hold of the sheet's player's name: with the table's
// spelling given, that the sheet's name does not fold to it; without, what
// playerNameProblem finds. Nothing for a fair name.
std::optional<QString> playerNameDifference(const QString& onTheSheet,
                                            const QString& tableSpelling);

// The name in quotes, safe to print whatever it holds, and showing what it
// is made of: every character that is not printable (a NUL, a control, an
// invisible character, a blank other than a space) stands as its code point
// in brackets, and every other character outside plain ASCII is named after
// the name by its code point and script, once each: “Аnn” (U+0410
// Cyrillic). A name past longestPlayerName is cut there, saying how long it
// is.
QString printableName(const QString& name);

} // namespace quillmere
