// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace quillmere {

class CharacterSession;
class Dialogs;
class RandomSource;

// Character > Table Code…: the game master's code for the session, from the
// next roll on. What the status line says, or nothing when cancelled.
QString askForTableCode(CharacterSession& session, Dialogs& dialogs, QWidget& window);

// Character > Roll History: every roll logged for the character, in a
// window of its own.
void showRollHistory(const CharacterSession& session, QWidget& window);

// File > Check Rolls…: recomputes every logged roll from a code the user
// gives and tells what holds and what does not.
void checkRolls(const CharacterSession& session, Dialogs& dialogs, QWidget& window);

// File > New Party…: makes the party the game master asks for, from the
// table's rules as they stand, and writes it into the folder chosen, showing
// how far it is; says what was written, or why not.
void makeNewParty(const CharacterSession& session, RandomSource& clock, Dialogs& dialogs,
                  QWidget& window);

} // namespace quillmere
