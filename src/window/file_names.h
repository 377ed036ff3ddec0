// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <string>

namespace quillmere {

// The name of a file without its folder, as the window names it to the user.
QString fileNameOf(const QString& path);

// The character's name as the name of a file, one line without the
// characters a file name cannot hold here or on the systems a file is shared
// with, nor a leading dot that would hide it; empty for an unnamed character.
QString fileNameFor(const std::string& characterName);

// Where Save As and Export as PDF suggest a file goes: beside the sheet's
// own file, else among the user's documents.
QDir suggestedFolder(const QString& sheetPath);

} // namespace quillmere
