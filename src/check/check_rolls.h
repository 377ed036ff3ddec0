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
    // The player's name as the table spells it: the dice are made for it.
    // Empty: the name the sheet holds.
    QString player{};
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

// Makes the character again: a fresh session, with the code's dice for the
// player, runs every step the log holds in the logged order, with the
// choices logged, and takes back and makes again what the log took back and
// made again. Each logged roll and choice is compared with what the step
// logs when it is made again; the sheet that gives is compared with the
// file's, field by field for every field the rules decide; and the rules are
// asked whether they allow the character on the sheet (the race with the
// class, the alignment, the thieving points, hit points and gold rolled for
// the sheet's class). Every roll made again (abilities, percentile, hit
// points and gold) is said, with which is on the sheet. The check holds no
// rule of its own: the steps and the tables decide.
RollCheck checkRolls(const Sheet::Texts& texts, const RollLog& log, const QString& code,
                     const RulesToCheck& rules = {});

} // namespace quillmere
