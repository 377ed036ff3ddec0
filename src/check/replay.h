// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"
#include "session/character_session.h"
#include "sheet/sheet.h"
#include "steps/random_source.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace quillmere {

// A thing that does not hold, as the check says it; aDie marks the line of
// one die unlike the code's, which a relabelled method replaces.
struct Said {
    QString words;
    bool aDie = false;
};

// What a file's log says was done, done again: a fresh session, with the
// table code's dice for the player, runs every logged step in the logged
// order with the logged choices (the arrangement, the race, the class, the
// class hit points were rolled for, the thieving points) and takes back and
// makes again what the log took back and made again. Each of the file's
// entries is compared with the one the session logs for it; the sheet the
// session ends with is what the file's sheet must be.
class Replay {
public:
    Replay(const Sheet::Texts& file, const RollLog& log, const QString& code, const QString& player,
           std::vector<Said>& said);

    void run();

    const Sheet& sheet() const { return sheet_; }
    const RollLog& log() const { return session_.rolls(); }

private:
    // Dice the session must never roll: everything comes from the code.
    class NoClock final : public RandomSource {
    public:
        void reseed() override {}
        int roll(int) override { return 1; }
    };

    void differ(const QString& words) { said_.push_back({words, false}); }
    const RollEntry& entry(std::size_t i) const { return log_.entries[i]; }

    std::size_t abilities(std::size_t i);
    std::size_t race(std::size_t i);
    std::size_t classStep(std::size_t i);
    std::size_t hitPointsAndGold(std::size_t i);
    std::size_t thievingPoints(std::size_t i);
    std::size_t undoOrRedo(std::size_t i);
    std::size_t strayPercentile(std::size_t i);
    // A log of version 5 holds only dice: the choices it did not log are
    // taken from the file's sheet, in the order the sheet's buttons stand.
    void chooseAsTheSheetShows();
    void spendPointsAsTheSheetShows();

    // The session's entries logged since the given count.
    std::vector<std::size_t> loggedSince(std::size_t count) const;
    void compare(std::size_t i, std::optional<std::size_t> replayed);
    void compareDraws(const RollEntry& logged, const RollEntry& made);
    void compareDice(const RollEntry& logged, const RollEntry& made);
    void compareResult(const RollEntry& logged, std::size_t replayed);
    void findRelabelled(const RollEntry& logged, std::size_t unlikeBefore);

    const Sheet::Texts& file_;
    const RollLog& log_;
    const QString& code_;
    const QString player_;
    std::vector<Said>& said_;
    NoClock clock_;
    Sheet sheet_;
    CharacterSession session_;
    // For each of the file's entries, the session's entry it stands for.
    std::vector<std::optional<std::size_t>> twin_;
    // The Constitution each hit point roll was made with, by the session's entry.
    std::vector<std::string> constitution_;
    std::uint64_t chosenFor_ = 0;           // the attempt a version 5 log's choices were made for
    std::optional<std::size_t> percentile_; // rolled by those choices, not yet met in the log
    bool lost_ = false;                     // the log cannot be followed any further
    bool refused_ = false;   // the arrangement replayed last was one the dialog refuses
    std::size_t unlike_ = 0; // dice unlike the code's, so far
};

} // namespace quillmere
