// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "rules/minimums.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class RandomSource;
class Sheet;

inline constexpr std::string_view classAlreadyChosenMessage =
    "The character class has already been chosen";

// What a click of "Class Adjustment" did, and why.
struct ClassOutcome {
    enum class Result {
        AlreadyChosen, // a class was locked before: nothing written (see putBackLockedClass)
        NoneChosen,    // the picker still holds its prompt, or nothing
        NotAllowed,    // a class the accepted race may not take: nothing changed
        Unknown,       // the picker holds a text that is no class
        NeverLocked,   // a class the step applies but never locks
        Refused,       // a fighter, paladin or ranger short of its minimums: not locked
        Accepted,      // a fighter, paladin or ranger, locked
    };
    Result result = Result::NeverLocked;
    std::string chosen;          // what the picker names; for AlreadyChosen, the locked class
    std::string category;        // what the class category became; empty for AlreadyChosen
    bool spellCasterRow = false; // the spell-caster table wrote its row
    std::optional<std::string> percentile; // the Strength percentile written
    std::string strength;                  // with a percentile: the Strength it was rolled for
    std::string intelligence; // a mage's or illusionist's, as the spell-caster table read it
    std::optional<std::string> hitPointAdjustment; // the last hit point adjustment written
    std::vector<Shortfall> unmet;                  // Refused: every minimum missed
    std::string reason;                            // NotAllowed: "Dwarves cannot be Mages."
    // What the sheet shows for the class once the step is done, in the sheet's order.
    std::array<std::string, savingThrowCount> savingThrows;
    std::string thac0;
};

// "Class Adjustment": records the class category, fills the spell-caster
// fields for a mage or illusionist, gives the fighting classes their
// Constitution hit point bonus and, at Strength 18, an exceptional Strength
// percentile, and locks a fighter, paladin or ranger that meets its minimums.
// Once a class is locked the step writes nothing: its caller tells the player
// classAlreadyChosenMessage and, once that is dismissed, puts the locked class
// back into the picker. A class the accepted race may not take is refused,
// changing nothing.
ClassOutcome adjustForClass(Sheet& sheet, RandomSource& random);
void putBackLockedClass(Sheet& sheet);

// The rules the step rolls by, for whoever recomputes it: a fighting class
// rolls the Strength percentile on one die of 100 sides at Strength 18. Its
// hit point adjustment is the warrior's (rules/hit_point_adjustment.h).
inline constexpr int percentileStrength = 18;
inline constexpr int percentileDie = 100;

} // namespace quillmere
