// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"
#include "sheet/sheet.h"

#include <QString>
#include <QStringList>

namespace quillmere {

// What checking a character's rolls against a table code found: each thing
// that does not hold, in words a game master reads; none when the character
// is as its rolls made it.
struct RollCheck {
    QStringList differences;
    bool holds() const { return differences.isEmpty(); }
    // One line: that the sheet passes, or how many things do not hold.
    QString verdict() const;
};

// Recomputes every logged die from the code and the sheet's player, and
// compares: the code's fingerprint, every die, the order of the draws and
// attempts (a missing or repeated roll, a lowered attempt), the abilities on
// the sheet against the last accepted roll with the accepted race's changes,
// and the Strength percentile, hit points and gold against their rolls.
RollCheck checkRolls(const Sheet::Texts& texts, const RollLog& log, const QString& code);

} // namespace quillmere
