// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace quillmere {

class Sheet;

// The Constitution's hit point adjustment that the hit point roll adds: the
// warrior's (+3 at 17, +4 at 18, +5 at 19) when one of the class picker's
// classes is a Fighter, Paladin or Ranger, whether or not the class step has
// been made; otherwise the one the sheet shows. Nothing when there is none to
// read (the abilities not rolled).
std::optional<double> hitPointAdjustment(const Sheet& sheet);

// The warrior's adjustment at a Constitution, where it is larger than the
// table's; nothing elsewhere.
std::optional<int> warriorHitPointAdjustment(double constitution);

} // namespace quillmere
