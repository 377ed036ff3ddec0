// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/random_source.h"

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

float ClockRandomSource::draw() {
    // The top 24 bits fill a float's significand exactly: 0 <= value < 1.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * scale;
}

} // namespace quillmere
