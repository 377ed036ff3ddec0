// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "rules/minimums.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class RandomSource;
class Sheet;

// One die as it was rolled (or taken at its largest).
struct DieRoll {
    int sides;
    int face;
};

// What a click of "Roll Hit Points and Gold" did, and why.
struct HitPointsAndGoldOutcome {
    enum class Result {
        AlreadyRolled, // done for this character: nothing changed
        NoneChosen,    // the class picker still holds its prompt, or nothing
        Unknown,       // the class picker holds a text that is no class
        NotRolled,     // no hit point adjustment to read: the abilities are not rolled
        NotAllowed,    // a class the accepted race may not take (see reason)
        NotAccepted,   // a fighter, paladin or ranger the class step has not accepted
        BelowMinimums, // the abilities miss the class's minimums (see unmet)
        Rolled,        // hit points and gold written
    };
    Result result = Result::Rolled;
    std::string chosen;           // what the class picker names
    bool largest = false;         // each hit die taken at its largest, not rolled
    std::vector<DieRoll> hitDice; // one a class, in the order the class names them
    double adjustment = 0;        // the hit point adjustment added
    std::string hitPoints;        // as written
    GoldDice gold{};              // the richest group's
    std::vector<int> goldFaces;   // the gold dice, in the order rolled
    std::string goldPieces;       // as written
    std::string hitPointRoll;     // the roll in words, as the sheet keeps it
    std::string goldRoll;
    std::string reason;           // NotAllowed: "Dwarves cannot be Rangers."
    std::vector<Shortfall> unmet; // BelowMinimums: every minimum missed
};

// "Roll Hit Points and Gold": for the class the class picker names, rolls
// each of its classes' hit die (or takes it at its largest when the table
// plays so), averages them over the classes rounding down, adds the hit
// point adjustment (a warrior's own, see rules/hit_point_adjustment.h), at
// least 1, and rolls the richest group's gold; writes both into the sheet's hit points and gold
// pieces with the rolls beside them, and marks the step done for this character. Refuses, changing
// nothing, once done, for no class or one not on the list, before the
// abilities are rolled, for a class the accepted race may not take, for a
// fighter, paladin or ranger before the class step accepts it, and for a
// class (each class of several) whose minimums the abilities miss.
HitPointsAndGoldOutcome rollHitPointsAndGold(Sheet& sheet, RandomSource& random,
                                             bool largestHitDice);

// The rules the step rolls by, for whoever recomputes a roll of it: the hit
// dice of a character's classes, in order, each at its largest; the hit
// points those dice give with an adjustment (averaged over the classes,
// rounded down, plus the adjustment, at least 1); the gold pieces the gold
// dice's faces give.
std::vector<DieRoll> hitDiceOf(const ClassesOf& classes);
double hitPointsOf(const std::vector<DieRoll>& hitDice, double adjustment);
int goldPiecesOf(const GoldDice& dice, const std::vector<int>& faces);

} // namespace quillmere
