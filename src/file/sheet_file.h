// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"
#include "log/roll_log.h"
#include "sheet/sheet.h"

#include <QByteArray>
#include <QString>

namespace quillmere {

// A character kept in a file: UTF-8 JSON, one object,
//   {"format": "quillmere-sheet", "version": 5, "fields": {NAME: TEXT, ...},
//    "rolls": {...}}
// with every field of the sheet by its name and its text exactly as the sheet
// holds it, and the character's roll log (file/roll_log_json.h). Reading
// refuses anything else, and whatever writing gives, reading takes back to the
// very same texts and log. A file of an earlier version holds fewer fields and
// no log; it reads as it always did, the fields it lacks at a new sheet's
// texts and the log empty, and is saved in the current version. Reading
// derives nothing: whoever puts the texts on a sheet derives what follows the
// choices (rules/first_level_rules.h, deriveFromChoices).

inline constexpr char sheetFileFormat[] = "quillmere-sheet";
inline constexpr int sheetFileVersion = 6;
inline constexpr char sheetFileSuffix[] = "quillmere";
inline constexpr char sheetFileMimeType[] = "application/x-quillmere-sheet";
// Larger files are refused before they are read, and a pipe once it has
// given more: a sheet of a megabyte in every field is a fraction of this.
inline constexpr qint64 largestSheetFile = qint64{256} << 20;

// What a character file holds.
struct Character {
    Sheet::Texts texts;
    RollLog log;
};

using SheetReading = Reading<Character>;

QByteArray sheetJson(const Sheet::Texts& texts, const RollLog& log = {});
// Reading takes at most 64 MiB and four times the bytes given, in time linear
// in them: what would take more is refused before it is read.
SheetReading readSheetJson(QByteArray json);

// Atomic: the file on disk is either the old one, whole, or the new one.
Failure saveSheetFile(const Sheet::Texts& texts, const QString& path, const RollLog& log = {});
// Reads a sheet file as SheetFileReader does, and waits for a pipe's writer
// to finish, in an event loop of its own. The window never waits: it reads
// with SheetFileReader.
SheetReading openSheetFile(const QString& path);

} // namespace quillmere
