// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steps/statistics_roll.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quillmere {

// Why an arrangement is not one the player can make for a roll, with what
// the words need. Abilities are 0 (Strength) to 5 (Charisma); scores and dice
// are indices into the roll's pool, in the order rolled.
struct ArrangementRefusal {
    enum class Reason {
        NotArranged,   // methods I and II: the scores stay in the order rolled
        WrongLength,   // count dice given where the roll has expected
        NoScore,       // ability has no score (methods III to V)
        NoSuchScore,   // ability has score, which the pool of expected lacks
        ScoreTwice,    // score is on both other and ability
        NoSuchAbility, // die goes to ability, which is no ability
        AboveCap,      // die takes ability to total, above bound (method VI)
    };
    Reason reason = Reason::NotArranged;
    std::size_t ability = 0;
    std::size_t other = 0;
    std::size_t score = 0;
    std::size_t die = 0;
    std::size_t count = 0;
    std::size_t expected = 0;
    int total = 0;
    int bound = 0;

    bool operator==(const ArrangementRefusal&) const = default;
};

// Why the player could not have made this arrangement of the roll in the
// Arrange Abilities dialog; nothing where they could. Methods I and II take
// only the order rolled (inRolledOrder). Methods III to V: every ability a
// score of the pool, none twice, and no dice. Method VI: one place for each
// of the roll's dice (an ability or none), no scores, and no ability above
// 18; the refusal names the first ability, in the abilities' order, that
// goes above, and the die, in the order rolled, that takes it there.
std::optional<ArrangementRefusal> refusalOf(const AbilityRoll& roll,
                                            const Arrangement& arrangement);

// What giving an ability a score did: the ability that had the score takes
// the one this ability had in exchange; where none had it, the old score is
// no longer kept (method IV keeps six of twelve).
struct ScoreGiven {
    std::size_t ability = 0;
    std::size_t score = 0;
    std::optional<std::size_t> previous;    // the score the ability had
    std::optional<std::size_t> swappedWith; // the ability that had the score
};

// Where a die went, or why it could not go there.
struct DiePlaced {
    std::size_t die = 0;
    std::optional<std::size_t> ability; // nothing: left unused
    std::optional<ArrangementRefusal> refusal;
};

// A die moved up or down its list of places: those it cannot go to are
// stepped over.
struct DieStepped {
    std::size_t die = 0;
    std::vector<std::size_t> passedOver; // abilities it would take above 18
    std::optional<DiePlaced> placed;     // nothing: no place left that way
};

// A race whose minimums the arrangement meets, with the classes it may take
// whose minimums are met too, each in its list's order.
struct RaceMet {
    std::string_view race;
    std::vector<std::string_view> classes;
};

// The player's arrangement of a roll by method III to VI while they make it:
// which score or die is where, what may go where and why not, and what the
// arrangement qualifies for. It starts in the order rolled. The Arrange
// Abilities dialog shows it and forwards every move to it; it holds no words.
class ArrangementModel {
public:
    explicit ArrangementModel(AbilityRoll roll);

    const AbilityRoll& roll() const { return roll_; }
    const Arrangement& arrangement() const { return arrangement_; }
    // Method VI: dice shared out rather than scores.
    bool dice() const { return roll_.method == RollingMethod::VI; }
    // The scores, or the dice, of the pool.
    std::size_t entryCount() const;
    // The ability a score or die of the pool is on; nothing when it is not
    // kept or unused.
    std::optional<std::size_t> holderOf(std::size_t entry) const;

    // The six abilities; nothing while the arrangement is not whole.
    std::optional<Abilities> abilities() const;
    // Each ability as it stands: under method VI 8 and the dice on it, else
    // its score (0 without one).
    Abilities totals() const;
    // Method VI: the dice on an ability, in the order rolled.
    std::vector<int> diceOn(std::size_t ability) const;
    // Method VI: the ability's total with the die on it.
    int totalWith(std::size_t die, std::size_t ability) const;
    // The races and classes whose minimums the arrangement meets, in the race
    // table's order; nothing while it is not whole.
    std::optional<std::vector<RaceMet>> minimumsMet() const;

    // Methods III to V: the ability takes the score.
    ScoreGiven giveScore(std::size_t ability, std::size_t score);
    // Trying the scores of an ability's list one after another: each is
    // given against the arrangement from before the first was tried, so that
    // passing over a score leaves nothing swapped. Any other move, or
    // endTrial, ends the trying.
    ScoreGiven tryScore(std::size_t ability, std::size_t score);
    void endTrial() { trialAbility_.reset(); }

    // Method VI: the die goes to the ability, or is left unused; refused
    // where it would take the ability above 18.
    DiePlaced placeDie(std::size_t die, std::optional<std::size_t> ability);
    // Method VI: the die goes to the next place (the abilities in order, then
    // unused) up (-1) or down (1) from where it is that it may go to.
    DieStepped stepDie(std::size_t die, int step);
    // Why the die may not go to the ability (nothing: unused); nothing where
    // it may.
    std::optional<ArrangementRefusal> refusalOfDie(std::size_t die,
                                                   std::optional<std::size_t> ability) const;

    // The arrangement a player makes for a class entry (arrangedFor), which
    // they may then change.
    void arrangeFor(std::string_view classEntry);

private:
    ScoreGiven give(std::size_t ability, std::size_t score);

    AbilityRoll roll_;
    Arrangement arrangement_;
    std::optional<std::size_t> trialAbility_;
    Arrangement beforeTrial_;
};

} // namespace quillmere
