// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dice/table_code_dice.h"
#include "log/roll_log.h"
#include "steps/random_source.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillmere {

// The dice the window rolls with: the clock's, or a table code's while the
// table plays with one, and every die rolled since the last time they were
// asked for, with the code's draw each began at, for the roll log.
class CharacterDice final : public RandomSource {
public:
    // A source for the clock, or the stand-in a test scripts.
    explicit CharacterDice(RandomSource& clock);

    // The code's dice for a player's attempt, from a draw on, bound to the
    // method the attempt's abilities are rolled by (none: as files of version
    // 4 made them); an empty code goes back to the clock.
    void use(const QString& code, const QString& player, std::uint64_t attempt,
             std::uint64_t nextDraw, std::optional<RollingMethod> method = std::nullopt);
    bool byCode() const { return code_.has_value(); }
    // The draw the next die starts at; nothing for the clock.
    std::optional<std::uint64_t> nextDraw() const;

    void reseed() override;
    int roll(int sides) override;

    struct Rolled {
        LoggedDie die;
        std::optional<std::uint64_t> draw; // the code's draw it began at
    };
    // The dice rolled since last asked, in order; forgets them.
    std::vector<Rolled> take();

private:
    RandomSource& clock_;
    std::optional<TableCodeDice> code_;
    std::vector<Rolled> rolled_;
};

} // namespace quillmere
