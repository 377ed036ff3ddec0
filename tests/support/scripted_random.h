// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "steps/random_source.h"

#include <QtGlobal>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Dice that hand out a script in turn, starting over at the end, and count
// what a step asks of them. A script is either faces, each the face of the
// next die whatever its sides, or draws in [0, 1), each the share of the way
// up the next die's faces (0.5 is a 4 on a six-sided die and 51 on a
// hundred-sided one), so that one draw serves dice of any size.
class ScriptedRandom final : public quillmere::RandomSource {
public:
    int reseeds = 0;
    int draws = 0;
    // Shared with a sheet listener, to check the order of writes, reseeds and draws.
    std::vector<std::string>* events = nullptr;

    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> script) { start(std::move(script)); }

    // The next die is the first of these, so a new script never starts halfway.
    void script(std::vector<float> shares) { start(std::move(shares)); }
    void scriptFaces(std::vector<int> faces) { start(std::move(faces)); }

    void reseed() override {
        ++reseeds;
        record("reseed");
    }
    int roll(int sides) override {
        ++draws;
        record("draw");
        const int face =
            std::visit([&](const auto& script) { return faceOf(script[next_], sides); }, script_);
        next_ = (next_ + 1) % std::visit([](const auto& script) { return script.size(); }, script_);
        return face;
    }

private:
    template <typename Script> void start(Script script) {
        if (script.empty())
            qFatal("ScriptedRandom: a script needs at least one die");
        script_ = std::move(script);
        next_ = 0;
    }
    static int faceOf(int face, int sides) {
        if (face < 1 || face > sides)
            qFatal("ScriptedRandom: a %d-sided die cannot show %d", sides, face);
        return face;
    }
    // A draw just below 1 is the top face, and a draw outside [0, 1) still a face.
    static int faceOf(float draw, int sides) {
        const float step = std::floor(draw * static_cast<float>(sides));
        if (!(step > 0.0f)) // also catches NaN
            return 1;
        return step >= static_cast<float>(sides - 1) ? sides : 1 + static_cast<int>(step);
    }
    void record(const char* event) {
        if (events)
            events->emplace_back(event);
    }

    std::variant<std::vector<float>, std::vector<int>> script_{std::vector<float>{0.5f}};
    std::size_t next_ = 0;
};
