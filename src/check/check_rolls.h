// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"
#include "rules/rolling_methods.h"
#include "sheet/sheet.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quillmere {

// What the table plays, as the game master states it: a roll by another
// method, or hit dice taken at their largest where the table rolls them (or
// the other way round), does not hold. Without a method, any method holds and
// the check names the one used.
// The player's name is the table's spelling where the game master gives it:
// the dice are made for it, and a sheet whose name does not fold to it
// (dice/player_name.h, comparedPlayerName) does not hold. Empty, the dice
// are made for the sheet's own name, and a name a game master cannot read
// for what it is does not hold.
struct RulesToCheck {
    std::optional<RollingMethod> method;
    bool largestHitDice = false;
    QString player; // the table's spelling; empty for the sheet's own
};

// What checking a character's rolls against a table code found: each thing
// that does not hold, in words a game master reads, in the order it happened;
// none when the character is as its rolls made it.
struct RollCheck {
    // The player's name the dice were checked for: the table's spelling
    // where it was given, else the sheet's.
    QString player;
    // The player, the method and the hit dice, on a line of their own:
    // "Checked for the player “Ann”: method V (4d6, lowest dropped, arranged),
    // hit dice rolled."
    QString rules;
    QStringList differences;
    bool holds() const { return differences.isEmpty(); }
    // One line: that the sheet passes, or how many things do not hold.
    QString verdict() const;
    // All of it as the command line prints it and the Check Rolls box shows
    // it: the verdict, the rules' line, then each difference after "- ", the
    // first mostDifferencesShown of them and a line saying how many more.
    // Every character that is not printable (a NUL, a control) is shown by
    // its code point, so that nothing the file holds cuts the words short.
    QString report() const;
    static constexpr qsizetype mostDifferencesShown = 50;
};

// Recomputes every roll the character's steps make from the rules and the
// code, for the sheet's player, and compares the log and the sheet with it:
// the code's fingerprint; which rolls were made and in what order (abilities
// first in each attempt, then the Strength percentile only where the class
// step gives one, then hit points and gold); each die's sides and count from
// the method, the class's hit dice and the class group's gold dice, and its
// face from the code; the hit point adjustment from the Constitution, race
// and class; the race's and class's minimums against the rolled abilities;
// every roll made again (abilities, percentile, hit points and gold), with
// which is on the sheet; and the sheet against the rolls in effect. The
// file's dice serve only to say where they differ.
RollCheck checkRolls(const Sheet::Texts& texts, const RollLog& log, const QString& code,
                     const RulesToCheck& rules = {});

} // namespace quillmere
