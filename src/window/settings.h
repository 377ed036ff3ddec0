// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rolling_methods.h"

#include <QStringList>

namespace quillmere {

// Everything Quillmere keeps between runs, each with its key and its default
// here and nowhere else. Each is read when it is needed, not at start-up, so
// that start-up does not wait for the settings.
class Settings final {
public:
    // How the table rolls the abilities; method I where none is kept.
    static RollingMethod rollingMethod();
    static void setRollingMethod(RollingMethod method);

    // The table takes each hit die at its largest; off where nothing is kept.
    static bool largestHitDice();
    static void setLargestHitDice(bool largest);

    // The files opened or saved last, newest first: at most this many.
    static constexpr qsizetype recentFilesKept = 8;
    static QStringList recentFiles();
    static void rememberRecentFile(const QString& path);
    static void forgetRecentFile(const QString& path);
};

} // namespace quillmere
