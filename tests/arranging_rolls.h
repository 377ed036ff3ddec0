// SPDX-License-Identifier: GPL-3.0-or-later
// Rolls by methods III to VI with known scores and dice, for the tests of
// arranging them: the dice the roll draws, in the order it draws them.
#pragma once

#include "scripted_random.h"
#include "steps/statistics_roll.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace arranging {

// Three dice that make each total, then Comeliness: the pool of method III
// or IV with these scores in this order.
inline std::vector<int> threeDiceFor(const QList<int>& totals) {
    std::vector<int> faces;
    for (const int total : totals) {
        const int first = std::min(6, total - 2);
        const int second = std::min(6, total - first - 1);
        faces.insert(faces.end(), {first, second, total - first - second});
    }
    faces.insert(faces.end(), {3, 3, 3});
    return faces;
}

inline const std::vector<int> threeScores = threeDiceFor({17, 9, 14, 6, 12, 10});
inline const std::vector<int> fourScores =
    threeDiceFor({17, 9, 14, 6, 12, 10, 18, 3, 15, 8, 11, 7});
// 15 (1 dropped), 12 (2 dropped), 15 (the first 5 dropped), 9, 18, 9.
inline const std::vector<int> fiveScores{6, 5, 4, 1, 3, 3, 2, 6, 5, 5, 5, 5, 1, 2,
                                         3, 4, 6, 6, 1, 6, 2, 4, 2, 3, 3, 3, 3};
// Strength 14, Dexterity 13, Constitution 12, Intelligence 11, Wisdom 10,
// Charisma 9, and the seventh die, a 6, unused.
inline const std::vector<int> sixDice{6, 5, 4, 3, 2, 1, 6, 3, 3, 3};

inline quillmere::AbilityRoll rolled(quillmere::RollingMethod method,
                                     const std::vector<int>& faces) {
    ScriptedRandom random;
    random.scriptFaces(faces);
    return quillmere::rollForArranging(method, random);
}

// The six abilities as one line to compare, "15 12 9 14 10 8"; empty for none.
inline QString joined(const std::optional<quillmere::Abilities>& abilities) {
    if (!abilities)
        return {};
    QStringList values;
    for (const int value : *abilities)
        values << QString::number(value);
    return values.join(QLatin1Char(' '));
}

} // namespace arranging
