// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/first_level_rules.h"
#include "steps/thieving_points.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quillmere {

class Sheet;

// The thieving skill points a player shares out while they share them: what
// they gave each skill, what each skill took, and the bound that refused the
// rest. A skill takes the points given only within every bound
// (boundPassed), so the points taken never come to more than the class adds;
// refused points stay given, to be shown as typed, until they fit or are
// changed. It starts at the points the sheet holds. The Thieving Skills
// dialog shows it and forwards every change to it; it holds no words.
class ThievingPointsModel {
public:
    explicit ThievingPointsModel(const Sheet& sheet);

    // Each skill's base and adjustments, as the sheet gives them.
    const SkillBreakdown& parts() const { return parts_; }
    // The points the class adds at first level.
    int available() const { return available_; }
    // What the player gave each skill, taken or refused.
    const SkillValues& given() const { return given_; }
    // The points each skill took.
    const SkillValues& points() const { return points_; }
    // The points the class adds that no skill took: never below 0.
    int left() const;
    // A skill's total with the points it took, never below 0.
    int totalOf(std::size_t skill) const;
    // The bound that refused the points given a skill; nothing where it took them.
    const std::optional<SkillBound>& refusalOf(std::size_t skill) const { return refusals_[skill]; }
    bool anyRefused() const;

    // The player gives a skill points: it takes them within the bounds, or
    // takes none and they are refused. A skill that takes fewer than
    // before may make room for points refused elsewhere, which are given again.
    void give(std::size_t skill, int points);

private:
    void offer(std::size_t skill);

    const Sheet& sheet_;
    SkillBreakdown parts_;
    int available_ = 0;
    SkillValues given_{};
    SkillValues points_{};
    std::array<std::optional<SkillBound>, skillCount> refusals_{};
};

} // namespace quillmere
