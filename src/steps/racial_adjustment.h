// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/minimums.h"
#include "sheet/field.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class Sheet;

inline constexpr std::string_view raceAlreadyChosenMessage =
    "The character race has already been chosen";

// An ability the step changed, and its texts before and after.
struct AbilityChanged {
    Field ability;
    int by;
    std::string from;
    std::string to;
};

// What a click of "Racial Adjustment" did, and why.
struct RaceOutcome {
    enum class Result {
        AlreadyChosen, // a race was locked before: nothing written (see putBackLockedRace)
        NoneChosen,    // the picker still holds its prompt, or nothing
        Unknown,       // the picker holds a text that is no race
        NotAllowed,    // the race may not take the character's class: nothing changed
        Refused,       // the race's minimums are not met: nothing changed
        Accepted,      // the race's changes were applied and the race locked
    };
    Result result;
    std::string race;             // what the picker names; for AlreadyChosen, the locked race
    std::vector<Shortfall> unmet; // Refused: every minimum missed
    std::vector<AbilityChanged> changes; // Accepted: in the order applied
    std::string reason;                  // NotAllowed: "Dwarves cannot be Mages."
};

// "Racial Adjustment": if the race in the race picker meets its minimums,
// applies its ability changes and locks the race. Once a race is locked the
// step writes nothing: its caller tells the player raceAlreadyChosenMessage
// and, once that is dismissed, puts the locked race back into the picker. A
// race that may not take the character's class (the accepted class, or else
// the class picker's) is refused, changing nothing.
RaceOutcome adjustForRace(Sheet& sheet);
void putBackLockedRace(Sheet& sheet);

} // namespace quillmere
