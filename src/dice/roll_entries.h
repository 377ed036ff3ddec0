// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dice/character_dice.h"
#include "log/roll_log.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"
#include "steps/thieving_points.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// The roll log's entries for what a step rolled: from the step's outcome and
// the dice the character's dice kept of it, in the order rolled.
using RolledDice = std::vector<CharacterDice::Rolled>;

// A roll of the abilities: in order (methods I and II, written at once), or
// arranged (III to VI): accepted with the arrangement the player made, or
// cancelled (nothing written).
RollEntry abilitiesEntry(std::string when, std::uint64_t attempt, const RolledDice& dice,
                         const AbilityRoll& roll, const Arrangement& arrangement,
                         const std::optional<RollOutcome>& written);

// The race step: the race chosen and what the step made of it.
RollEntry raceEntry(std::string when, std::uint64_t attempt, const RaceOutcome& outcome);

// The class step: the class chosen and what the step made of it, then its
// Strength percentile, where it rolled one.
std::vector<RollEntry> classEntries(std::string when, std::uint64_t attempt, const RolledDice& dice,
                                    const ClassOutcome& outcome);

// The thieving points given to each skill, and whether they were spent.
RollEntry thievingPointsEntry(std::string when, std::uint64_t attempt, const SkillValues& points,
                              const ThievingPointsOutcome& outcome);

// The hit points, with the class they were rolled for, and the gold, where
// the step rolled them.
std::vector<RollEntry> hitPointsAndGoldEntries(std::string when, std::uint64_t attempt,
                                               const RolledDice& dice,
                                               const HitPointsAndGoldOutcome& outcome);

} // namespace quillmere
