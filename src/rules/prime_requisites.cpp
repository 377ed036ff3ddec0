// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/prime_requisites.h"

#include <algorithm>

namespace quillmere {
namespace {

constexpr std::array<Field, abilityCount> abilityOrder{Field::STG, Field::DEX, Field::CON,
                                                       Field::INL, Field::WIS, Field::CHA};

void add(std::vector<std::size_t>& order, Field ability) {
    const auto at = std::ranges::find(abilityOrder, ability);
    const auto index = static_cast<std::size_t>(at - abilityOrder.begin());
    if (at != abilityOrder.end() && std::ranges::find(order, index) == order.end())
        order.push_back(index);
}

} // namespace

std::vector<std::size_t> arrangingOrderFor(std::string_view classEntry) {
    std::vector<std::size_t> order;
    while (!classEntry.empty()) {
        const std::size_t slash = classEntry.find('/');
        const std::string_view single = classEntry.substr(0, slash);
        for (const PrimeRequisites& row : primeRequisiteTable)
            if (row.className == single)
                for (std::size_t i = 0; i < row.count; ++i)
                    add(order, row.abilities[i]);
        classEntry =
            slash == std::string_view::npos ? std::string_view() : classEntry.substr(slash + 1);
    }
    add(order, Field::CON);
    for (const Field ability : abilityOrder)
        add(order, ability);
    return order;
}

} // namespace quillmere
