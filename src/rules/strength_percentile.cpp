// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/strength_percentile.h"

#include "sheet/numbers.h"

#include <array>

namespace quillmere {
namespace {

// "18/01" to "18/99", then "18/00" for 100: the hundredth as two digits.
constexpr auto exceptionalForms = [] {
    std::array<std::array<char, 5>, 100> forms{};
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::size_t hundredths = (i + 1) % 100;
        forms[i] = {'1', '8', '/', static_cast<char>('0' + hundredths / 10),
                    static_cast<char>('0' + hundredths % 10)};
    }
    return forms;
}();

} // namespace

std::optional<std::string_view> exceptionalStrength(std::string_view strength,
                                                    std::string_view percentile) {
    const auto base = strictReading(strength);
    const auto roll = strictReading(percentile);
    if (!base || *base != 18 || !roll || *roll < 1 || *roll > 100 ||
        *roll != static_cast<int>(*roll))
        return std::nullopt;
    const auto& form = exceptionalForms[static_cast<std::size_t>(*roll) - 1];
    return std::string_view(form.data(), form.size());
}

} // namespace quillmere
