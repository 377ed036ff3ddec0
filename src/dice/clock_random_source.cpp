// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/clock_random_source.h"

#include <chrono>

namespace quillmere {

ClockRandomSource::ClockRandomSource() {
    reseed();
}

void ClockRandomSource::reseed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ++reseeds_;
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(reseeds_),
                       static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seed);
}

int ClockRandomSource::roll(int sides) {
    // The distribution takes as many of the engine's numbers as an exact
    // share of each face needs, so no face comes up more often than another.
    return std::uniform_int_distribution<int>(1, sides)(engine_);
}

} // namespace quillmere
