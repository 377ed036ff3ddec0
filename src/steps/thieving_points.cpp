// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/thieving_points.h"

#include "rules/first_level_rules.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <numeric>

namespace quillmere {
namespace {

// The bounds of one skill on its own: its points, then its total.
std::optional<SkillBound> ownBoundPassed(const SkillParts& part) {
    if (part.points > mostPointsToOneSkill)
        return SkillBound{SkillBound::Kind::OneSkill, mostPointsToOneSkill};
    if (part.total() > highestSkill)
        return SkillBound{SkillBound::Kind::HighestSkill, highestSkill};
    return std::nullopt;
}

} // namespace

std::optional<SkillBound> boundPassed(const Sheet& sheet, const SkillValues& points,
                                      std::size_t skill) {
    if (points[skill] <= 0)
        return std::nullopt;
    const SkillParts part = skillBreakdown(sheet, &points)[skill];
    if (!part.has)
        return std::nullopt; // no bound: the skill is not the class's at all
    if (auto passed = ownBoundPassed(part))
        return passed;
    const int available = skillPointsOf(sheet);
    if (std::accumulate(points.begin(), points.end(), 0) > available)
        return SkillBound{SkillBound::Kind::AllPoints, available};
    return std::nullopt;
}

ThievingPointsOutcome checkThievingPoints(const Sheet& sheet, const SkillValues& points) {
    using Result = ThievingPointsOutcome::Result;
    ThievingPointsOutcome outcome;
    outcome.available = skillPointsOf(sheet);
    const SkillBreakdown parts = skillBreakdown(sheet, &points);
    const auto refused = [&outcome](Result why, std::size_t skill) {
        outcome.result = why;
        outcome.skill = skill;
        return outcome;
    };
    if (outcome.available == 0)
        return refused(Result::NoSkills, 0);
    for (std::size_t i = 0; i < skillCount; ++i) {
        outcome.spent += points[i];
        outcome.totals[i] = parts[i].total();
    }
    for (std::size_t i = 0; i < skillCount; ++i) {
        if (points[i] == 0)
            continue;
        if (!parts[i].has)
            return refused(Result::NotItsSkill, i);
        if (points[i] < 0)
            return refused(Result::Negative, i);
        if (const auto passed = ownBoundPassed(parts[i]))
            return refused(passed->kind == SkillBound::Kind::OneSkill ? Result::OverOneSkill
                                                                      : Result::AboveHighest,
                           i);
    }
    if (outcome.spent > outcome.available)
        return refused(Result::OverAll, 0);
    return outcome;
}

ThievingPointsOutcome spendThievingPoints(Sheet& sheet, const SkillValues& points) {
    ThievingPointsOutcome outcome = checkThievingPoints(sheet, points);
    if (outcome.result != ThievingPointsOutcome::Result::Spent)
        return outcome;
    const SkillBreakdown parts = skillBreakdown(sheet, &points);
    for (std::size_t i = 0; i < skillCount; ++i)
        if (parts[i].has)
            sheet.write(thievingSkills[i].points, numberText(points[i]));
    return outcome;
}

} // namespace quillmere
