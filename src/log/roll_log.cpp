// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/roll_log.h"

#include <algorithm>
#include <array>

namespace quillmere {
namespace {

// "once", "twice", "3 times"
std::string times(std::size_t count) {
    if (count == 1)
        return "once";
    if (count == 2)
        return "twice";
    return std::to_string(count) + " times";
}

// "1st", "2nd", "3rd", "4th", "11th", "21st"
std::string ordinal(std::uint64_t number) {
    const std::uint64_t tens = number % 100;
    const std::uint64_t units = number % 10;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (units == 1)
            suffix = "st";
        else if (units == 2)
            suffix = "nd";
        else if (units == 3)
            suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

} // namespace

std::string_view purposeWords(RollPurpose purpose) {
    constexpr std::array<std::string_view, 6> words{
        "Abilities", "Strength percentile", "Hit points", "Gold", "Undone", "Redone"};
    return words[static_cast<std::size_t>(purpose)];
}

std::string rollSummary(const RollLog& log) {
    const auto count = [&log](RollPurpose purpose) {
        return static_cast<std::size_t>(
            std::ranges::count(log.entries, purpose, &RollEntry::purpose));
    };
    const std::size_t abilities = count(RollPurpose::AbilityScores);
    const std::size_t hitPoints = count(RollPurpose::Gold); // one for each use of the step
    if (abilities == 0 && hitPoints == 0)
        return "No rolls logged.";
    std::string summary = abilities == 0 ? std::string("Abilities not rolled")
                                         : "Abilities rolled " + times(abilities) +
                                               " (this is the " + ordinal(log.attempt) + ")";
    summary += "; hit points and gold ";
    summary += hitPoints == 0 ? std::string("not rolled") : times(hitPoints);
    summary += '.';
    return summary;
}

} // namespace quillmere
