// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/prime_requisites.h"

#include "rules/class_groups.h"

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

std::vector<std::size_t> primeRequisitesOf(std::string_view classEntry) {
    std::vector<std::size_t> primes;
    if (const auto classes = classesOf(classEntry))
        for (const SingleClass& single : *classes)
            for (const PrimeRequisites& row : primeRequisiteTable)
                if (row.className == single.name)
                    for (std::size_t i = 0; i < row.count; ++i)
                        add(primes, row.abilities[i]);
    return primes;
}

std::vector<std::size_t> arrangingOrderFor(std::string_view classEntry) {
    std::vector<std::size_t> order = primeRequisitesOf(classEntry);
    add(order, Field::CON);
    for (const Field ability : abilityOrder)
        add(order, ability);
    return order;
}

double primeRequisiteMean(const std::array<int, abilityCount>& scores,
                          std::string_view classEntry) {
    const std::vector<std::size_t> primes = primeRequisitesOf(classEntry);
    if (primes.empty())
        return 0;
    double sum = 0;
    for (const std::size_t ability : primes)
        sum += scores[ability];
    return sum / static_cast<double>(primes.size());
}

} // namespace quillmere
