// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hit_point_adjustment.h"

#include "rules/class_groups.h"
#include "rules/constitution_table.h"
#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <array>

namespace quillmere {
namespace {

struct WarriorRow {
    int constitution;
    int adjustment;
};

// Only a warrior gets more than +2 from its Constitution.
constexpr std::array<WarriorRow, 3> warriorTable{{{17, 3}, {18, 4}, {19, 5}}};
constexpr int largestAdjustmentBelowWarriors = 2;

} // namespace

std::optional<int> warriorHitPointAdjustment(double constitution) {
    const auto row = std::ranges::find(warriorTable, constitution,
                                       [](const WarriorRow& r) { return double(r.constitution); });
    if (row == warriorTable.end())
        return std::nullopt;
    return row->adjustment;
}

std::optional<int> hitPointAdjustment(double constitution, const ClassesOf& classes) {
    const bool warrior = std::ranges::any_of(
        classes, [](const SingleClass& single) { return single.group == ClassGroup::Warrior; });
    std::optional<int> adjustment = warriorHitPointAdjustment(constitution);
    if (!adjustment)
        if (const auto* row = rowShownFor(constitutionTable, constitution))
            adjustment = *strictReading(row->texts[0]);
    if (adjustment && !warrior)
        adjustment = std::min(*adjustment, largestAdjustmentBelowWarriors);
    return adjustment;
}

std::optional<double> hitPointAdjustment(const Sheet& sheet) {
    const auto classes = classesOf(sheet.text(Field::PCClass));
    const auto constitution = strictReading(sheet.text(Field::CON));
    if (!classes || !constitution)
        return std::nullopt;
    return hitPointAdjustment(*constitution, *classes);
}

} // namespace quillmere
