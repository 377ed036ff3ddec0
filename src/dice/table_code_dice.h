// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/rolling_methods.h"
#include "steps/random_source.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QString>
#include <cstdint>
#include <optional>

namespace quillmere {

// The dice of a table code: a game master hands the players a code, and
// every die a player then rolls can be recomputed from the code, the
// player's name, the rolling method, the attempt and the draw's index, by
// anyone who has the code. Draw i of an attempt is
//
//   HMAC-SHA-256(key     = the code, trimmed, as UTF-8,
//                message = the player's name, trimmed, in NFKC and case-folded,
//                          as UTF-8, then one zero byte,
//                          then the rolling method's numeral ("V"), then one
//                          zero byte,
//                          then the attempt as 8 bytes, big-endian,
//                          then i as 8 bytes, big-endian)
//
// where the method is the one the attempt's abilities were rolled by, for
// every die of the attempt: a roll relabelled with another method matches
// none of its dice. Dice made before the method was bound into them (files
// of version 4) had neither the method and its zero byte nor NFKC, and are
// made so when no method is given.
//
// and a die of n sides takes the first 4 bytes of a draw as a big-endian
// number v: when v < 2^32 - (2^32 mod n) the face is 1 + (v mod n), each face
// as likely as the others; otherwise the draw is set aside and the next one
// taken. Draws are counted from 0 in each attempt, set-aside ones included.
class TableCodeDice final : public RandomSource {
public:
    TableCodeDice(const QString& code, const QString& player, std::uint64_t attempt,
                  std::uint64_t nextDraw = 0, std::optional<RollingMethod> method = std::nullopt);

    // The dice are the code's, whenever they are rolled: nothing to reseed.
    void reseed() override {}
    int roll(int sides) override;

    std::uint64_t attempt() const { return attempt_; }
    // The index of the draw the next roll starts from.
    std::uint64_t nextDraw() const { return nextDraw_; }

private:
    QMessageAuthenticationCode hmac_;
    QByteArray prefix_; // the name and the attempt, as each draw's message begins
    std::uint64_t attempt_;
    std::uint64_t nextDraw_;
};

// What a character's file keeps of the code it was rolled with, to tell
// which code that was without giving it away: the first 16 hexadecimal
// digits of SHA-256 over "quillmere-table-code", a zero byte and the code
// (trimmed, UTF-8). A short code can be found from it by trying codes, so a
// table wants a code of several words.
QString tableCodeFingerprint(const QString& code);

} // namespace quillmere
