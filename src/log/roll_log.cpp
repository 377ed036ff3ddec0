// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/roll_log.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace quillmere {
// "once", "twice", "3 times"
std::string timesWords(std::size_t count) {
    if (count == 1)
        return "once";
    if (count == 2)
        return "twice";
    return std::to_string(count) + " times";
}

// "1st", "2nd", "3rd", "4th", "11th", "21st"
std::string ordinalWords(std::uint64_t number) {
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

std::string_view purposeWords(RollPurpose purpose) {
    constexpr std::array<std::string_view, 9> words{
        "Abilities", "Strength percentile", "Hit points", "Gold", "Undone", "Redone", "Race",
        "Class",     "Thieving points"};
    return words[static_cast<std::size_t>(purpose)];
}

std::vector<bool> inEffect(const RollLog& log) {
    std::vector<bool> effect(log.entries.size(), true);
    for (const RollEntry& entry : log.entries)
        if (entry.step && *entry.step < effect.size() &&
            (entry.purpose == RollPurpose::Undone || entry.purpose == RollPurpose::Redone))
            effect[*entry.step] = entry.purpose == RollPurpose::Redone;
    return effect;
}

std::optional<std::size_t> lastInEffect(const RollLog& log, RollPurpose purpose, std::size_t from) {
    const std::vector<bool> effect = inEffect(log);
    for (std::size_t i = log.entries.size(); i-- > from;) {
        const RollEntry& entry = log.entries[i];
        if (entry.purpose == purpose && effect[i] && entry.accepted)
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> hitPointsRolledFor(const RollLog& log) {
    if (!log.choicesLogged)
        return std::nullopt;
    const auto abilities = lastInEffect(log, RollPurpose::AbilityScores);
    const auto rolled = lastInEffect(log, RollPurpose::HitPoints, abilities.value_or(0));
    if (!rolled)
        return std::nullopt;
    return log.entries[*rolled].choice;
}

std::string rollSummary(const RollLog& log) {
    const std::vector<bool> effect = inEffect(log);
    // The rolls of a purpose from an entry on, and which of them the sheet
    // shows (the last in effect, and accepted), if any.
    const auto rollsOf = [&](RollPurpose purpose, std::size_t from) {
        std::size_t count = 0;
        std::optional<std::size_t> shown;
        std::optional<std::size_t> shownIndex;
        for (std::size_t i = from; i < log.entries.size(); ++i) {
            const RollEntry& entry = log.entries[i];
            if (entry.purpose != purpose)
                continue;
            ++count;
            if (effect[i] && entry.accepted) {
                shown = count;
                shownIndex = i;
            }
        }
        return std::tuple{count, shown, shownIndex};
    };
    const auto [abilities, abilitiesShown, roll] = rollsOf(RollPurpose::AbilityScores, 0);
    const auto [hitPoints, hitPointsShown, unused] =
        roll ? rollsOf(RollPurpose::HitPoints, *roll)
             : std::tuple<std::size_t, std::optional<std::size_t>, std::optional<std::size_t>>{};
    if (abilities == 0 && hitPoints == 0)
        return "No rolls logged.";
    const auto said = [](const std::string& what, std::size_t count,
                         const std::optional<std::size_t>& shown) {
        if (count == 0)
            return what + " not rolled";
        if (!shown)
            return what + " rolled " + timesWords(count) + ", none on the sheet";
        if (count == 1)
            return what + " rolled once";
        return what + " rolled " + timesWords(count) + " (the " + ordinalWords(*shown) +
               " is on the sheet)";
    };
    return said("Abilities", abilities, abilitiesShown) + "; " +
           said("hit points and gold", hitPoints, hitPointsShown) + '.';
}

} // namespace quillmere
