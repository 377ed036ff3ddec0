// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/character_dice.h"

#include <utility>

namespace quillmere {

CharacterDice::CharacterDice(RandomSource& clock) : clock_(clock) {}

void CharacterDice::use(const QString& code, const QString& player, std::uint64_t attempt,
                        std::uint64_t nextDraw, std::optional<RollingMethod> method) {
    if (code.trimmed().isEmpty())
        code_.reset();
    else
        code_.emplace(code, player, attempt, nextDraw, method);
}

std::optional<std::uint64_t> CharacterDice::nextDraw() const {
    return code_ ? std::optional(code_->nextDraw()) : std::nullopt;
}

void CharacterDice::reseed() {
    if (!code_)
        clock_.reseed();
}

int CharacterDice::roll(int sides) {
    const std::optional<std::uint64_t> draw = nextDraw();
    const int face = code_ ? code_->roll(sides) : clock_.roll(sides);
    rolled_.push_back({{sides, face}, draw});
    return face;
}

std::vector<CharacterDice::Rolled> CharacterDice::take() {
    return std::exchange(rolled_, {});
}

} // namespace quillmere
