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

// Holds when the ability's reading is greater than the bound; an ability with
// no reading (an empty one before the first roll) fails.
constexpr bool holds(std::optional<double> reading, const Minimum& minimum) {
    return reading && *reading > minimum.above;
}

inline bool holds(const Sheet& sheet, const Minimum& minimum) {
    return holds(strictReading(sheet.text(minimum.ability)), minimum);
}

// Whether abilities meet every minimum, each ability read by read(Field) as
// an optional number: the sheet's texts, or scores not yet on a sheet.
template <typename Read> constexpr bool meetsAll(const Requirements& requirements, Read read) {
    return std::ranges::all_of(requirements.minimums, [&](const std::optional<Minimum>& minimum) {
        return !minimum || holds(read(minimum->ability), *minimum);
    });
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
    return meetsAll(requirements,
                    [&sheet](Field ability) { return strictReading(sheet.text(ability)); });
}

} // namespace quillmere
