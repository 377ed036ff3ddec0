// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/strength_percentile.h"

#include "sheet/numbers.h"

namespace quillmere {

std::optional<std::string> exceptionalStrength(std::string_view strength,
                                               std::string_view percentile) {
    const auto base = strictReading(strength);
    const auto roll = strictReading(percentile);
    if (!base || *base != 18 || !roll || *roll < 1 || *roll > 100 ||
        *roll != static_cast<int>(*roll))
        return std::nullopt;
    const int hundredths = static_cast<int>(*roll) % 100;
    return (hundredths < 10 ? "18/0" : "18/") + std::to_string(hundredths);
}

} // namespace quillmere
