// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace quillmere {

// Strength as players write it when an 18 has an exceptional percentile:
// "18/57", "18/05", and "18/00" for 100, whatever form the 18 was typed in. Nothing when the
// Strength does not read as 18 or the percentile is not a whole number from 1 to 100 (such as the 0
// a roll leaves), so the Strength stands on its own.
// The text is the program's own, good for as long as the program runs.
std::optional<std::string_view> exceptionalStrength(std::string_view strength,
                                                    std::string_view percentile);

} // namespace quillmere
