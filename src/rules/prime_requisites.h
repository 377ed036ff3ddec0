// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/race_and_class_lists.h"
#include "rules/rolling_methods.h"
#include "sheet/field.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace quillmere {

// Each single class's prime requisites, the abilities it wants highest.
struct PrimeRequisites {
    std::string_view className;
    std::array<Field, 3> abilities;
    std::size_t count;
};

// clang-format off
inline constexpr std::array<PrimeRequisites, 9> primeRequisiteTable{{
    {"Fighter",     {Field::STG},                         1},
    {"Paladin",     {Field::STG, Field::CHA},             2},
    {"Ranger",      {Field::STG, Field::DEX, Field::WIS}, 3},
    {"Cleric",      {Field::WIS},                         1},
    {"Druid",       {Field::WIS, Field::CHA},             2},
    {"Mage",        {Field::INL},                         1},
    {"Illusionist", {Field::INL},                         1},
    {"Thief",       {Field::DEX},                         1},
    {"Bard",        {Field::DEX, Field::CHA},             2},
}};
// clang-format on

// Every single class on the class list has its prime requisites.
consteval bool everySingleClassHasPrimeRequisites() {
    for (const std::string_view entry : classList)
        if (entry.find('/') == std::string_view::npos &&
            std::ranges::none_of(primeRequisiteTable, [entry](const PrimeRequisites& row) {
                return row.className == entry;
            }))
            return false;
    return true;
}
static_assert(everySingleClassHasPrimeRequisites());

// The prime requisites of a class entry, each once: those of each of its
// classes in turn (a multi-class takes the union of its classes'). As
// abilities by index, 0 Strength to 5 Charisma; none for a text that names no
// class.
std::vector<std::size_t> primeRequisitesOf(std::string_view classEntry);

// The six abilities in the order an arrangement for a class entry gives them
// their scores, highest first: its prime requisites (primeRequisitesOf), then
// Constitution, then the rest in the abilities' order, each ability once.
std::vector<std::size_t> arrangingOrderFor(std::string_view classEntry);

// How well scores (by ability index) suit a class entry: the mean of its prime
// requisites, each counted once; 0 for a text that names no class.
double primeRequisiteMean(const std::array<int, abilityCount>& scores, std::string_view classEntry);

} // namespace quillmere
