// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/numbers.h"
#include "sheet/sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// "Field above a number", as races and classes state their minimums.
struct Minimum {
    Field ability;
    int above;
};

// A race or class with up to four minimums (unused slots hold none).
struct Requirements {
    static constexpr std::size_t maxMinimums = 4;
    std::string_view name;
    std::array<std::optional<Minimum>, maxMinimums> minimums;
};

constexpr Requirements requirements(std::string_view name,
                                    std::initializer_list<Minimum> minimums) {
    Requirements made{name, {}};
    std::ranges::copy(minimums, made.minimums.begin()); // more than four fails to compile
    return made;
}

// Holds when the field's strict reading is greater than the bound; a text
// with no reading (an empty ability before the first roll) fails.
inline bool holds(const Sheet& sheet, const Minimum& minimum) {
    const auto value = strictReading(sheet.text(minimum.ability));
    return value && *value > minimum.above;
}

// A minimum the abilities miss, with the text the ability held.
struct Shortfall {
    Minimum minimum;
    std::string has;
};

inline std::vector<Shortfall> shortfalls(const Sheet& sheet, const Requirements& requirements) {
    std::vector<Shortfall> missed;
    for (const auto& minimum : requirements.minimums)
        if (minimum && !holds(sheet, *minimum))
            missed.push_back({*minimum, sheet.text(minimum->ability)});
    return missed;
}

inline bool meets(const Sheet& sheet, const Requirements& requirements) {
    return std::ranges::all_of(requirements.minimums, [&](const auto& minimum) {
        return !minimum || holds(sheet, *minimum);
    });
}

} // namespace quillmere
