// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steps/random_source.h"

#include <cstdint>
#include <random>

namespace quillmere {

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
