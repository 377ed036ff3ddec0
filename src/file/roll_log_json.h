// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"
#include "log/roll_log.h"

#include <QJsonObject>

namespace quillmere {

// The roll log as a character file keeps it:
//   {"attempt": 2, "nextDraw": 24, "code": "1395af547dd029d2",
//    "entries": [{"when": "2026-12-13T21:04:05Z", "for": "abilities", "method": "V",
//                 "attempt": 1, "draw": 0, "dice": [[6, 4], [6, 5], ...],
//                 "arrangement": [2, 0, 1, 3, 4, 5], "result": "15 12 9 14 10 8 11"}, ...]}
// "methodInDice": true where each attempt's rolling method is bound into the
// code's dice (from version 5 on); "nextDraw" is the code's draw the attempt's next die starts at;
// "code" the table code's fingerprint, absent without one; "draw" the code's first draw, absent for
// dice the clock rolled; "cancelled": true for an arranged roll the player cancelled; "detail",
// "adjustment", "largest" for hit points; "step" for an entry that undid or redid another.
QJsonObject rollLogJson(const RollLog& log);

// A log is refused beyond this many entries: a character needs a few for
// each attempt, and a check's time and memory grow with the entries.
inline constexpr qsizetype mostRollLogEntries = 10'000;

// The log in a file, or why it cannot be read ("its roll log's entry 3 ..."):
// a key no roll log has, a value of the wrong type (named), more entries
// than mostRollLogEntries or more dice in one than any roll makes, or a die
// of more than 100 sides.
Reading<RollLog> readRollLogJson(const QJsonObject& json);

} // namespace quillmere
