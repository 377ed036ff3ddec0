// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// Every die the program rolls for a character, kept with the character in the
// order rolled, so that a game master can see every roll, and, where a table
// code rolled them, recompute every die; and every choice a step took from
// the player (the race, the class, the class hit points were rolled for, the
// thieving points), so that the steps can be made again in the same order.
// Nothing is ever taken out: undoing a step adds an entry that says so.

struct LoggedDie {
    int sides;
    int face;
    friend bool operator==(const LoggedDie&, const LoggedDie&) = default;
};

enum class RollPurpose : unsigned char {
    AbilityScores,      // a roll of the six abilities and Comeliness
    StrengthPercentile, // the class step's exceptional Strength
    HitPoints,          // the hit dice (none when taken at their largest)
    Gold,               // the starting gold
    Undone,             // a step taken back: no dice
    Redone,             // a step made again: no dice
    Race,               // the race step: the race chosen, no dice
    Class,              // the class step: the class chosen (a percentile may follow)
    ThievingPoints,     // the thieving points shared out, no dice
};

struct RollEntry {
    std::string when{}; // UTC, ISO 8601: "2026-12-13T21:04:05Z"
    RollPurpose purpose = RollPurpose::AbilityScores;
    std::string method{};      // the rolling method's numeral, for abilities ("V")
    std::uint64_t attempt = 0; // the character's attempt the dice belong to
    // The table code's draw the dice start from; none for dice the clock rolled,
    // which nobody can recompute.
    std::optional<std::uint64_t> firstDraw{};
    std::vector<LoggedDie> dice{};
    // Where an arranged roll put its scores: for each ability the score it
    // took, or under method VI for each die the ability it went to; -1 for
    // none.
    std::vector<int> arrangement{};
    bool accepted = true; // an arranged roll the player cancelled is kept too
    // What the dice gave, as the sheet was given it: the six abilities and
    // Comeliness ("15 12 9 14 10 8 11"), the percentile, the hit points, the
    // gold pieces; for hit points, also how ("d10 rolled 7, adjustment +3").
    // For the race, the class and the thieving points, what the step made of
    // the choice ("accepted", "refused", "spent").
    std::string result{};
    std::string detail{};
    // What the player chose that the step read: the race or class in its
    // picker, the class hit points were rolled for, the thieving points
    // given to each skill ("10 20 0 0 30 0 0 0").
    std::string choice{};
    // Hit points: the adjustment added, and whether the hit dice were taken at
    // their largest rather than rolled (then they have no draws).
    double adjustment = 0;
    bool largest = false;
    // Undone and Redone: the entry whose step was taken back or made again,
    // and what the step was called.
    std::optional<std::size_t> step{};

    friend bool operator==(const RollEntry&, const RollEntry&) = default;
};

struct RollLog {
    // How many times the abilities were rolled for this character: 1 after
    // the first roll; it only grows.
    std::uint64_t attempt = 0;
    // The table code's draw the next die of this attempt starts at.
    std::uint64_t nextDraw = 0;
    // The table code's fingerprint the dice were rolled with, or empty.
    std::string codeFingerprint;
    // The code's dice were made with each attempt's rolling method bound into
    // them, as files from version 5 on make them; an older file's were not.
    bool methodInDice = false;
    // The log holds the player's choices beside the dice, as files from
    // version 6 on do; an older file's log holds only the dice.
    bool choicesLogged = false;
    std::vector<RollEntry> entries;

    friend bool operator==(const RollLog&, const RollLog&) = default;
};

// What the sheet shows of the log, the line the record and the copies carry:
// "Abilities rolled 3 times (the 2nd is on the sheet); hit points and gold
// rolled once." Only rolls in effect are on the sheet: an undone roll or a
// cancelled arrangement is counted, never named as the one shown; hit points
// and gold are those rolled since the abilities on the sheet.
std::string rollSummary(const RollLog& log);

// For each entry, whether its step is in effect: not taken back, or made
// again since.
std::vector<bool> inEffect(const RollLog& log);

// The last entry for a purpose from an index on that is in effect and was
// accepted: the roll the sheet shows, where the index is where the abilities
// it follows were rolled.
std::optional<std::size_t> lastInEffect(const RollLog& log, RollPurpose purpose,
                                        std::size_t from = 0);

// The class the hit points and gold the sheet shows were rolled for: the
// choice of the hit point roll in effect since the abilities in effect.
// Nothing where none is, or where the log keeps no choices.
std::optional<std::string> hitPointsRolledFor(const RollLog& log);

// How often a roll was made, and which of them, in words: "once", "twice",
// "3 times"; "1st", "2nd", "3rd", "11th".
std::string timesWords(std::size_t count);
std::string ordinalWords(std::uint64_t number);

// The words for what an entry is for: "Abilities", "Strength percentile".
std::string_view purposeWords(RollPurpose purpose);

} // namespace quillmere
