// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"
#include "log/roll_log.h"
#include "rules/class_groups.h"
#include "rules/rolling_methods.h"
#include "rules/thieving_skills.h"
#include "sheet/sheet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace quillmere {

class RandomSource;

// A party the game master asks for: how many, rolled how, and for whom.
struct PartyRequest {
    static constexpr int largest = 12;
    int size = 4;
    RollingMethod method = RollingMethod::I;
    QString tableCode;   // empty: the clock rolls
    QStringList players; // with a code, one for each character
    bool largestHitDice = false;
    // Any alignment the class allows; otherwise good and neutral ones only.
    bool anyAlignment = false;
};

// One character of the party, made by the steps a player runs.
struct PartyMember {
    QString player;
    Sheet::Texts texts;
    RollLog log;
    // The group the character was meant to cover, and why it could not.
    std::optional<ClassGroup> meantFor;
    QString missedGroup; // empty when it got the group or was meant for none
};

// What is wrong with a request, in words, or nothing.
std::optional<QString> mistakeIn(const PartyRequest& request);

// Makes the party: each character through its own session, rolled by the
// method (under a code, for its player), arranged for the class chosen
// where the method lets the player arrange, the race and class chosen among
// those the rolls meet and the rules allow, both adjustments made, an
// alignment the class allows (good or neutral unless the request asks for
// any) and a name of the race no other member has picked with the clock's
// dice, hit points and gold rolled, and a thief's or bard's skill points
// spent. The first four cover a warrior, a priest, a rogue and a wizard where
// the rolls allow; then the classes the rolls suit best; no class entry twice
// unless nothing else is left. progress hears of each character made.
Reading<std::vector<PartyMember>>
makeParty(const PartyRequest& request, RandomSource& clock,
          const std::function<void(int made, int of)>& progress = {});

// The thieving skill points a made thief or bard spends: Open Locks, then
// Find/Remove Traps, Move Silently, Hide in Shadows, Pick Pockets, Detect
// Noise, Climb Walls and Read Languages, each skill the class has taking as
// many as it may (30, and none above 95) until the points are spent.
SkillValues pointsAsTheMakerSpends(const Sheet& sheet);

} // namespace quillmere
