// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheets the record is tried on, made the way a player makes them: dice
// (scripted), then the race and class steps.
#include "record/record.h"
#include "rules/ability_rules.h"
#include "scripted_random.h"
#include "steps/class_adjustment.h"
#include "steps/hit_points_and_gold.h"
#include "steps/racial_adjustment.h"
#include "steps/statistics_roll.h"

#include <QMetaType>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(quillmere::Sheet::Texts)

namespace record_fixture {

using quillmere::Field;
using quillmere::Sheet;

// The draw that gives a die this face.
inline float drawFor(int face) {
    return (static_cast<float>(face) - 0.5f) / 6.0f;
}

// Takes the race and the class through their steps, the class step's dice
// from random.
inline void choose(Sheet& sheet, ScriptedRandom& random, const char* race,
                   const char* characterClass) {
    sheet.write(Field::PCRace, race);
    quillmere::adjustForRace(sheet);
    sheet.write(Field::PCClass, characterClass);
    quillmere::adjustForClass(sheet, random);
}

// Rolls three dice per ability (Strength to Comeliness), then the draw for
// the Strength percentile, then takes the race and the class through their
// steps.
inline void rollAndChoose(Sheet& sheet, std::initializer_list<int> faces, float percentileDraw,
                          const char* race, const char* characterClass) {
    quillmere::attachAbilityRules(sheet);
    std::vector<float> draws;
    for (const int face : faces)
        draws.push_back(drawFor(face));
    draws.push_back(percentileDraw);
    ScriptedRandom random(draws);
    quillmere::rollStatistics(sheet, random);
    choose(sheet, random, race, characterClass);
}

// Rolls by method V (four dice a score, the lowest dropped, then three for
// Comeliness), the scores kept in the order rolled, then takes the race and
// the class through their steps.
inline void rollByMethodVAndChoose(Sheet& sheet, std::vector<int> faces, float percentileDraw,
                                   const char* race, const char* characterClass) {
    quillmere::attachAbilityRules(sheet);
    ScriptedRandom dice;
    dice.scriptFaces(std::move(faces));
    const quillmere::AbilityRoll roll =
        quillmere::rollForArranging(quillmere::RollingMethod::V, dice);
    const auto abilities = quillmere::abilitiesOf(roll, quillmere::inRolledOrder(roll));
    if (!abilities)
        qFatal("record_fixture: method V's roll in the order rolled is no arrangement");
    quillmere::writeAbilities(sheet, roll, *abilities);
    ScriptedRandom random({percentileDraw});
    choose(sheet, random, race, characterClass);
}

// A character made by the steps, with the player's own hit points and gold.
inline Sheet::Texts madeSheet(std::initializer_list<int> faces, float percentileDraw,
                              const char* race, const char* characterClass) {
    Sheet sheet;
    rollAndChoose(sheet, faces, percentileDraw, race, characterClass);
    sheet.write(Field::PCHP, "9");
    sheet.write(Field::Text1, "120");
    return sheet.texts();
}

// Who a finished character is, and the faces of its hit dice, then of its
// gold dice.
struct Identity {
    const char* name;
    const char* player;
    const char* alignment;
    std::vector<int> hitPointAndGoldFaces;
};

// Names a rolled character, chooses its alignment and rolls its hit points
// and gold by their step.
inline Sheet::Texts finish(Sheet& sheet, const Identity& identity) {
    sheet.write(Field::PCName, identity.name);
    sheet.write(Field::PCPlayer, identity.player);
    sheet.write(Field::PCAlign, identity.alignment);
    ScriptedRandom dice;
    dice.scriptFaces(identity.hitPointAndGoldFaces);
    quillmere::rollHitPointsAndGold(sheet, dice, false);
    return sheet.texts();
}

// A character made by the steps to the end: named, its alignment chosen, its
// hit points and gold rolled by their step.
inline Sheet::Texts finishedSheet(std::initializer_list<int> faces, float percentileDraw,
                                  const char* race, const char* characterClass,
                                  const Identity& identity) {
    Sheet sheet;
    rollAndChoose(sheet, faces, percentileDraw, race, characterClass);
    return finish(sheet, identity);
}

// 18 Strength (then 18/57), 12, 17 (18 as a dwarf), 12, 9, 11 (10 as a
// dwarf), 13: a dwarf fighter, both accepted.
inline Sheet::Texts rolledFighter() {
    return madeSheet({6, 6, 6, 4, 4, 4, 6, 6, 5, 5, 4, 3, 3, 3, 3, 4, 4, 3, 5, 4, 4}, 0.565f,
                     "Dwarf", "Fighter");
}

// An elven mage of Intelligence 17: the spell-caster lines are written.
inline Sheet::Texts rolledMage() {
    return madeSheet({3, 4, 4, 5, 5, 4, 4, 5, 3, 6, 6, 5, 4, 4, 3, 5, 5, 4, 6, 5, 5}, 0.5f, "Elf",
                     "Mage");
}

// The rolled fighter's dice as a dwarf fighter and thief: the best saving
// throws of both classes, the dwarf's bonus, a hit die of each class.
inline Sheet::Texts finishedFighterThief() {
    return finishedSheet({6, 6, 6, 4, 4, 4, 6, 6, 5, 5, 4, 3, 3, 3, 3, 4, 4, 3, 5, 4, 4}, 0.565f,
                         "Dwarf", "Fighter/Thief",
                         {"Borin Ironhand", "Marta", "Lawful Neutral", {7, 4, 3, 1, 4, 2, 3}});
}

// The rolled mage, named and finished.
inline Sheet::Texts finishedMage() {
    return finishedSheet({3, 4, 4, 5, 5, 4, 4, 5, 3, 6, 6, 5, 4, 4, 3, 5, 5, 4, 6, 5, 5}, 0.5f,
                         "Elf", "Mage", {"Ilsabet", "Anna", "Chaotic Good", {3, 3}});
}

// The finished mage's scores rolled by method V instead, every one a die
// more with the lowest dropped: the same character, bar the method.
inline Sheet::Texts finishedMageByMethodV() {
    Sheet sheet;
    rollByMethodVAndChoose(
        sheet, {3, 4, 4, 1, 5, 5, 4, 1, 4, 5, 3, 2, 6, 6, 5, 1, 4, 4, 3, 2, 5, 5, 4, 3, 6, 5, 5},
        0.5f, "Elf", "Mage");
    return finish(sheet, {"Ilsabet", "Anna", "Chaotic Good", {3, 3}});
}

inline Sheet::Texts initialSheet() {
    return Sheet().texts();
}

inline Sheet::Texts filledWith(const std::string& text) {
    Sheet::Texts texts;
    texts.fill(text);
    return texts;
}

// Words (so a PDF's text comes out in words) to the given length in bytes.
inline std::string longText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 16);
    for (int word = 0; text.size() < bytes; ++word)
        text += "word" + std::to_string(word) + ' ';
    text.resize(bytes);
    return text;
}

// Right-to-left names, emoji and combining marks, some too long for their
// places (a roll too long for one line), on a rolled fighter.
inline Sheet::Texts worldlySheet() {
    Sheet::Texts texts = rolledFighter();
    using quillmere::indexOf;
    texts[indexOf(Field::PCRaceT)] = "قزم الجبال";
    texts[indexOf(Field::PCClassT)] = "🧙‍♀️ לוחם 🐉";
    texts[indexOf(Field::STHP)] = "+1 ✨";
    texts[indexOf(Field::DXRA)] =
        "رد فعل سريع جدا في كل المعارك التي يخوضها المحارب في الجبال البعيدة";
    texts[indexOf(Field::CNSS)] = "e\u0301l\u0308f\u20dd";
    texts[indexOf(Field::Text1)] = "١٢٠ قطعة ذهبية";
    texts[indexOf(Field::PCHP)] = "שמונה 🎲";
    texts[indexOf(Field::PCName)] = "إلسابيت بنت القمر 🌙";
    texts[indexOf(Field::PCPlayer)] = "אנה";
    texts[indexOf(Field::PCAlign)] = "خير فوضوي";
    texts[indexOf(Field::SVRB)] = "+5 ضد السحر والسم 🛡";
    texts[indexOf(Field::HPROLL)] =
        "نرد عشرة رمى سبعة، نرد ستة رمى أربعة، المعدل خمسة، التعديل زائد أربعة، على الأقل واحد";
    texts[indexOf(Field::GPROLL)] = "🎲🎲 5d4 rolled 3, 1, 4, 2, 3";
    return texts;
}

} // namespace record_fixture
