// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace quillmere {

// Where the dice come from: values uniform in [0, 1), reseeded before each
// group of draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float draw() = 0;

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
    float draw() override;

private:
    std::mt19937 engine_;
    std::uint64_t reseeds_ = 0;
};

} // namespace quillmere
