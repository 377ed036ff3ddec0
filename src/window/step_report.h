// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/minimums.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps/thieving_points.h"

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace quillmere {

// One plain sentence on what a step did and why, from what the step reports.
QString reportOf(const RollOutcome& outcome);
QString reportOf(const RaceOutcome& outcome);
QString reportOf(const ClassOutcome& outcome);
QString reportOf(const HitPointsAndGoldOutcome& outcome);
QString reportOf(const ThievingPointsOutcome& outcome);
// Why a text typed into the class picker is no class: the note its mark gives.
QString unknownClassNote(const std::string& text);
// Why the abilities do not allow a class entry: "Bard needs Dexterity 12 or
// more (has 9), Charisma 15 or more (has 8)."
QString minimumsNote(const std::string& entry, const std::vector<Shortfall>& unmet);
// Beside points a bound refuses, what the bound is: "No more than 30 to one
// skill".
QString boundNote(const SkillBound& bound);
// The points given a skill that a bound refuses, in a sentence: "Pick
// Pockets cannot take 50 points: no more than 30 go to one skill."
QString boundReport(std::size_t skill, int points, const SkillBound& bound);
// Hit points and gold rolled for a class other than the one chosen now.
QString rolledForAnotherClassNote(const std::string& rolledFor, const std::string& classEntry);
// A roll by an arranged method that the player cancelled.
QString notArrangedReport(RollingMethod method);

} // namespace quillmere
