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
    QString player; // the player's name the dice were checked for, as the sheet holds it
    // The player, the method and the hit dice, on a line of their own:
    // "Checked for the player “Ann”: method V (4d6, lowest dropped, arranged),
    // hit dice rolled."
    QString rules;
    QStringList differences;
    bool holds() const { return differences.isEmpty(); }
    // One line: that the sheet passes, or how many things do not hold.
    QString verdict() const;
    // All of it as the command line prints it and the Check Rolls box shows
    // it: the verdict, the rules' line, then each difference after "- ".
    QString report() const;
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
