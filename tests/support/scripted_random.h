// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steps/random_source.h"

#include <QtGlobal>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Dice that hand out the scripted draws in turn, starting over at the end, and
// count what a step asks of them.
class ScriptedRandom final : public quillmere::RandomSource {
public:
    int reseeds = 0;
    int draws = 0;
    // Shared with a sheet listener, to check the order of writes, reseeds and draws.
    std::vector<std::string>* events = nullptr;

    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values) { script(std::move(values)); }

    // The next draw is the first of these, so a new script never starts halfway.
    void script(std::vector<float> values) {
        if (values.empty())
            qFatal("ScriptedRandom: a script needs at least one draw");
        script_ = std::move(values);
        next_ = 0;
    }

    void reseed() override {
        ++reseeds;
        record("reseed");
    }
    float draw() override {
        ++draws;
        record("draw");
        const float value = script_[next_];
        next_ = (next_ + 1) % script_.size();
        return value;
    }

private:
    void record(const char* event) {
        if (events)
            events->emplace_back(event);
    }

    std::vector<float> script_{0.5f};
    std::size_t next_ = 0;
};
