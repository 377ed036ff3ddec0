// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file/sheet_file.h"
#include "io/problem.h"

#include <QString>

namespace quillmere {

class CharacterSession;

// The last character the window closed on that was tied to no file, kept in
// the program's data folder so that closing never loses it: one file,
// written whole as a saved character is, until it is recovered and saved, or
// declined.
class KeptCharacter final {
public:
    // Where it is kept: last-character.quillmere in the program's data folder.
    static QString path();
    static bool exists();
    // Keeps the session's character, in place of one kept before.
    static Failure keep(const CharacterSession& session);
    static SheetReading read();
    static void forget();
};

} // namespace quillmere
