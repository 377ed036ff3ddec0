// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace quillmere {

// The files opened or saved last, newest first, kept in the user's settings
// between runs: at most this many.
inline constexpr qsizetype recentFilesKept = 8;

QStringList recentFiles();
void rememberRecentFile(const QString& path);
void forgetRecentFile(const QString& path);

} // namespace quillmere
