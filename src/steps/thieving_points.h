// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/thieving_skills.h"

#include <cstddef>
#include <optional>

namespace quillmere {

class Sheet;

// What spending the thieving skill points did, or why it did not.
struct ThievingPointsOutcome {
    enum class Result {
        NoSkills,     // the class picker's class has no thieving skills: nothing changed
        NotItsSkill,  // points for a skill the class does not have
        Negative,     // points below 0
        OverOneSkill, // more than 30 points to one skill
        OverAll,      // more points than the class adds at first level
        AboveHighest, // a skill would be above 95
        Spent,        // the points written
    };
    Result result = Result::Spent;
    std::size_t skill = 0; // the skill a refusal is about, as thievingSkills lists it
    int available = 0;     // the points the class adds at first level
    int spent = 0;         // the points given, in all
    SkillValues totals{};  // each skill with the points, before anything is shown as 0
};

// A bound the points given a skill pass: the most one skill takes, the most
// the class adds in all, or the highest a skill's total goes.
struct SkillBound {
    enum class Kind {
        OneSkill,     // bound: the most points one skill takes (30)
        AllPoints,    // bound: the points the class adds at first level
        HighestSkill, // bound: the highest total a skill has (95)
    };
    Kind kind = Kind::OneSkill;
    int bound = 0;

    bool operator==(const SkillBound&) const = default;
};

// The bound the points given one skill pass, the other skills holding the
// points given them; nothing where the skill's points keep within every
// bound. The Thieving Skills dialog and the sheet's boxes of points refuse
// by it, and checkThievingPoints checks each skill by it.
std::optional<SkillBound> boundPassed(const Sheet& sheet, const SkillValues& points,
                                      std::size_t skill);

// Checks points for the sheet's skills against the limits, changing nothing:
// each skill the class has takes 0 to 30, no skill rises above 95, and the
// points in all are no more than the class adds (a Thief 60, a Bard 20).
ThievingPointsOutcome checkThievingPoints(const Sheet& sheet, const SkillValues& points);

// As checkThievingPoints, then writes the points of each skill the class has
// when they keep to the limits, and the skills follow.
ThievingPointsOutcome spendThievingPoints(Sheet& sheet, const SkillValues& points);

} // namespace quillmere
