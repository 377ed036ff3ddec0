// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quillmere {

// Where the dice come from: each roll is one die's face, reseeded before each
// group of rolls.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // One die of the given number of sides (2 or more): a face from 1 to
    // sides, each as likely as the others.
    virtual int roll(int sides) = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

} // namespace quillmere
