// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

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

// The program's source: a Mersenne Twister seeded from the system clock
// mixed with a count of reseeds, so two reseeds within one clock tick still
// give different rolls.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    void reseed() override;
    int roll(int sides) override;

private:
    std::mt19937 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace quillmere
