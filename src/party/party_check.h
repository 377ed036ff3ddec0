// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check_rolls.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quillmere {

// Each of several character files checked, a party's say, and what they
// come to together.
struct FilesCheck {
    struct File {
        QString path;
        std::optional<RollCheck> check; // nothing when the file could not be read
        QString problem;                // why it could not be read
    };
    std::vector<File> files;
    // "5 of 6 characters hold; Bob - Elf Mage does not."
    QString summary;
    // 0 when every character holds, 1 when one does not, 2 when a file could
    // not be read.
    int status = 0;
};

// Each player has one character at the table: two files made for the same
// player (their names the same by comparedPlayerName) do not hold, each
// naming the other. With the table's players given, each file is checked
// for the player its name folds to, in the table's spelling; a file for
// none of them does not hold, and nor does a player left without a file.
FilesCheck checkFiles(const QStringList& paths, const QString& code, const RulesToCheck& rules,
                      const QStringList& players = {});

} // namespace quillmere
