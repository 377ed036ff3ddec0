// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"

#include <QString>

namespace quillmere {

// One plain sentence on what a step did and why, from what the step reports.
QString reportOf(const RollOutcome& outcome);
QString reportOf(const RaceOutcome& outcome);
QString reportOf(const ClassOutcome& outcome);
QString reportOf(const HitPointsAndGoldOutcome& outcome);
// A roll by an arranged method that the player cancelled.
QString notArrangedReport(RollingMethod method);

} // namespace quillmere
