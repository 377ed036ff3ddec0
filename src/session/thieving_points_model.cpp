// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/thieving_points_model.h"

#include <algorithm>
#include <numeric>

namespace quillmere {

ThievingPointsModel::ThievingPointsModel(const Sheet& sheet)
    : sheet_(sheet), parts_(skillBreakdown(sheet)), available_(skillPointsOf(sheet)) {
    for (std::size_t i = 0; i < skillCount; ++i)
        if (parts_[i].has)
            give(i, parts_[i].points);
}

int ThievingPointsModel::left() const {
    return std::max(0, available_ - std::accumulate(points_.begin(), points_.end(), 0));
}

int ThievingPointsModel::totalOf(std::size_t skill) const {
    const SkillParts& part = parts_[skill];
    return std::max(0, part.total() - part.points + points_[skill]);
}

bool ThievingPointsModel::anyRefused() const {
    return std::ranges::any_of(refusals_, [](const auto& refusal) { return refusal.has_value(); });
}

void ThievingPointsModel::give(std::size_t skill, int points) {
    given_[skill] = points;
    offer(skill);
    for (std::size_t other = 0; other < skillCount; ++other)
        if (other != skill && refusals_[other])
            offer(other);
}

// The skill's points given, against what the others took; refused, it
// takes none, so that its total and the points left show what OK would keep.
void ThievingPointsModel::offer(std::size_t skill) {
    points_[skill] = given_[skill];
    refusals_[skill] = boundPassed(sheet_, points_, skill);
    if (refusals_[skill])
        points_[skill] = 0;
}

} // namespace quillmere
