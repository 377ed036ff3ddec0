// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hit_point_adjustment.h"

#include "rules/class_groups.h"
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

} // namespace

std::optional<int> warriorHitPointAdjustment(double constitution) {
    const auto row = std::ranges::find(warriorTable, constitution,
                                       [](const WarriorRow& r) { return double(r.constitution); });
    if (row == warriorTable.end())
        return std::nullopt;
    return row->adjustment;
}

std::optional<double> hitPointAdjustment(const Sheet& sheet) {
    const auto classes = classesOf(sheet.text(Field::PCClass));
    const auto constitution = strictReading(sheet.text(Field::CON));
    const bool warrior = classes && std::ranges::any_of(*classes, [](const SingleClass& single) {
                             return single.group == ClassGroup::Warrior;
                         });
    if (warrior && constitution)
        if (const auto adjustment = warriorHitPointAdjustment(*constitution))
            return *adjustment;
    return strictReading(sheet.text(Field::CNHP));
}

} // namespace quillmere
