// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"

#include <optional>

namespace quillmere {

class Sheet;

// The Constitution's hit point adjustment that the hit point roll adds, for
// the class it is rolled for: the warrior's (+3 at 17, +4 at 18, +5 at 19)
// when one of the classes is a Fighter, Paladin or Ranger, and otherwise the
// Constitution table's, never above +2. Computed from the Constitution, never
// read from a box an earlier class step left. Nothing when there is none to
// read (the abilities not rolled, or a Constitution with no row).
std::optional<int> hitPointAdjustment(double constitution, const ClassesOf& classes);
// The same for the class picker's class (nothing for no class) and the
// sheet's Constitution.
std::optional<double> hitPointAdjustment(const Sheet& sheet);

// The warrior's adjustment at a Constitution, where it is larger than the
// table's; nothing elsewhere.
std::optional<int> warriorHitPointAdjustment(double constitution);

} // namespace quillmere
