// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/race_and_class_lists.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace quillmere {

// The names a ready-made character is given, by race: names of our own, in
// the sound of each people. Each list is longer than the largest party, so
// that no two of a party need share a name.

// clang-format off
inline constexpr std::array<std::string_view, 16> dwarfNames{
    "Baldrun", "Brakka",  "Dolgrim", "Durla",  "Fennek", "Gorma", "Hrolgar", "Ingra",
    "Korrin",  "Marda",   "Norbek",  "Ottra",  "Skarn",  "Thessa", "Ulfgar", "Vorna",
};
inline constexpr std::array<std::string_view, 16> elfNames{
    "Aelindra", "Caelith",  "Elorwen", "Erethil",  "Faeryth", "Ilvaris", "Lithriel", "Miravel",
    "Nimweth",  "Orinel",   "Quessara", "Saelwyn", "Taelis",  "Thalanor", "Vaerion", "Ylsandra",
};
inline constexpr std::array<std::string_view, 16> gnomeNames{
    "Bimble", "Dabbin",  "Fizzwick", "Gimwick", "Jorbo",   "Kettlewhit", "Mopsa",   "Nackle",
    "Pellwin", "Quibble", "Rundle",  "Sniblet", "Tinkerby", "Wobbin",    "Zilda",   "Orryn",
};
inline constexpr std::array<std::string_view, 16> halfElfNames{
    "Arvel",  "Brielle", "Cassian", "Darrow", "Elsabeth", "Fenwyn", "Garreth", "Iselle",
    "Jorren", "Kaelan",  "Liora",   "Maeven", "Rowan",    "Seris",  "Talwen",  "Veyra",
};
inline constexpr std::array<std::string_view, 16> halflingNames{
    "Bramble", "Cobb",  "Daisy", "Fennel", "Hobart", "Jessamy", "Lilac", "Milo",
    "Nettle",  "Perrin", "Posy", "Rosco",  "Tansy",  "Tobin",   "Wendle", "Wilba",
};
inline constexpr std::array<std::string_view, 16> humanNames{
    "Aldren", "Bertrade", "Cedwyn", "Dorran", "Edwina", "Halvard", "Isbet",   "Jorund",
    "Kestrel", "Lenora",  "Maelis", "Osmund", "Perrine", "Tamsin", "Wulfram", "Gisela",
};
// clang-format on

struct RaceNames {
    std::string_view race;
    std::span<const std::string_view> names;
};

inline constexpr std::array<RaceNames, 6> namesByRace{{
    {"Dwarf", dwarfNames},
    {"Elf", elfNames},
    {"Gnome", gnomeNames},
    {"Half-elf", halfElfNames},
    {"Halfling", halflingNames},
    {"Human", humanNames},
}};

// The names for a race: a character of no race on the list is given a human
// name, as most characters are human.
constexpr std::span<const std::string_view> namesFor(std::string_view race) {
    const auto found = std::ranges::find(namesByRace, race, &RaceNames::race);
    return found == namesByRace.end() ? std::span<const std::string_view>(humanNames)
                                      : found->names;
}

namespace name_checks {

constexpr bool everyRaceHasNames() {
    return std::ranges::all_of(raceList, [](std::string_view race) {
        return std::ranges::find(namesByRace, race, &RaceNames::race) != namesByRace.end();
    });
}

// No name stands in two places, in one list or in two: a name tells the
// characters of a party apart whatever their races.
constexpr bool noNameTwice() {
    std::size_t seen = 0;
    for (const RaceNames& list : namesByRace)
        for (const std::string_view name : list.names) {
            std::size_t times = 0;
            for (const RaceNames& other : namesByRace)
                times += static_cast<std::size_t>(std::ranges::count(other.names, name));
            if (times != 1 || name.empty())
                return false;
            ++seen;
        }
    return seen > 0;
}

} // namespace name_checks

static_assert(name_checks::everyRaceHasNames());
static_assert(name_checks::noNameTwice());

} // namespace quillmere
