// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/class_groups.h"
#include "sheet/sheet.h"
#include "words/words.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// The record of a character: what a player takes to the table. The page, the
// plain text and the Markdown all show this and nothing else, in this order.
// Texts are the sheet's as it holds them (Strength's percentile form is the
// one exception); an empty text is a blank left for the pencil. Labels and
// the names of races, classes, alignments and skills are in the user's
// language, the sheet's own texts as they are.

inline constexpr std::string_view recordProgram = "Quillmere";
inline constexpr Translatable recordTitle = trWord("Record", "Character record");
inline constexpr Translatable dateLabel = trWord("Record", "Date");
inline constexpr Translatable savingThrowsTitle = trWord("Record", "Saving Throws");
// Every character this program makes starts at the first level, so the level
// is the record's own text, not a field.
inline constexpr Translatable levelLabel = trWord("Record", "Level");
inline constexpr std::string_view characterLevel = "1";
// Said of a race or class that its step accepted, so a game master sees
// which choices the rules checked.
inline constexpr Translatable acceptedMark = trWord("Record", "accepted");
// The numbers a first-level character plays with, and its thieving skills
// (in percent) where its class has them.
inline constexpr Translatable firstLevelTitle = trWord("Record", "At First Level");
inline constexpr Translatable thievingSkillsTitle = trWord("Record", "Thieving Skills, percent");
// The line that sums up the character's roll log, so that a game master sees
// how often the dice were taken up.
inline constexpr Translatable rollLogLabel = trWord("Record", "Roll log");

// A value and the words it goes by. Labels are static text; values are the
// sheet's own texts, not copies (a sheet may hold a megabyte in each field),
// or static words standing for them (a rolling method's name), so a record is
// good only while the texts it was made from stay as they are.
struct RecordEntry {
    std::string_view label;
    std::string_view text;
};

struct RecordChoice {
    std::string_view label;
    std::string_view text; // empty while nothing is chosen
    bool accepted = false;
};

struct RecordAbility {
    RecordEntry score;
    std::vector<RecordEntry> details; // the values the ability's rules derive
};

struct Record {
    RecordEntry name; // the record's heading; blank for an unnamed character
    RecordEntry player;
    std::string date; // written by the caller, in the user's own form
    RecordChoice race;
    RecordChoice characterClass;
    RecordEntry alignment; // empty while nothing is chosen
    RecordEntry level;
    RecordEntry maximumLevel; // "12", "15/12", "unlimited"; empty without an accepted race
    // "V: 4d6, lowest dropped, arranged" for the numeral the sheet keeps; a
    // text that names no method as it stands; empty before any roll.
    RecordEntry method;
    std::vector<RecordAbility> abilities;                   // Strength first, Comeliness last
    std::array<RecordEntry, savingThrowCount> savingThrows; // in the sheet's order
    RecordEntry racialBonus;                                // "+4 vs magic and poison"
    RecordEntry thac0;
    // Armour class, movement, weapon and nonweapon proficiency slots.
    std::array<RecordEntry, 4> firstLevel;
    std::vector<RecordEntry> skills; // the class's, in the sheet's order; none for most classes
    RecordEntry hitPoints;
    std::string_view hitPointRoll; // "d10 rolled 7, adjustment +3"; empty when typed in
    RecordEntry gold;
    std::string_view goldRoll; // "5d4 rolled 3, 1, 4, 2"
    // The roll log in one line, written by the caller: "Abilities rolled 3
    // times (this is the 3rd); hit points and gold once."; empty shows nothing.
    std::string rolls;
};

Record makeRecord(const Sheet::Texts& texts, std::string date, std::string rolls = {});
// The record would outlive the texts it shows.
Record makeRecord(Sheet::Texts&& texts, std::string date, std::string rolls = {}) = delete;

// A rolling method in words as the method table names it ("V: 4d6, lowest
// dropped, arranged"), or the text as it stands where it names none.
std::string_view methodWords(std::string_view numeral);

// Strength as players write it: "18/57", "18/05" and "18/00" for a
// percentile of 100, when Strength reads exactly 18 and the percentile is a
// whole number from 1 to 100; otherwise the Strength text alone.
std::string_view strengthScore(std::string_view strength, std::string_view percentile);

// A choice as one line of text: "Elf (accepted)".
std::string choiceLine(std::string_view text, bool accepted);

// A rolled value with its roll beside it, for the text forms: "9 (d10 rolled
// 7, adjustment +3)"; the value alone when nothing was rolled.
std::string rolledLine(std::string_view value, std::string_view roll);

} // namespace quillmere
