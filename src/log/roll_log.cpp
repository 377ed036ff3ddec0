// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/roll_log.h"

#include "words/words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace quillmere {
// "once", "twice", "3 times"
std::string timesWords(std::size_t count) {
    if (count == 1)
        return std::string(translated("Log", "once"));
    if (count == 2)
        return std::string(translated("Log", "twice"));
    const int n = static_cast<int>(count);
    return translated("Log", "%n times", nullptr, n);
}

// "1st", "2nd", "3rd", "4th", "11th", "21st"
std::string ordinalWords(std::uint64_t number) {
    const std::uint64_t tens = number % 100;
    const std::uint64_t units = number % 10;
    // Each ending is translated on its own: a language may have one for all.
    std::string_view suffix = translated("Log", "th");
    if (tens < 11 || tens > 13) {
        if (units == 1)
            suffix = translated("Log", "st");
        else if (units == 2)
            suffix = translated("Log", "nd");
        else if (units == 3)
            suffix = translated("Log", "rd");
    }
    return std::to_string(number) + std::string(suffix);
}

std::string_view purposeWords(RollPurpose purpose) {
    constexpr std::array<std::string_view, 9> words{
        trNoop("Log", "Abilities"),      trNoop("Log", "Strength percentile"),
        trNoop("Log", "Hit points"),     trNoop("Log", "Gold"),
        trNoop("Log", "Undone"),         trNoop("Log", "Redone"),
        trNoop("Log", "Race"),           trNoop("Log", "Class"),
        trNoop("Log", "Thieving points")};
    return translated("Log", words[static_cast<std::size_t>(purpose)]);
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
        return std::string(translated("Log", "No rolls logged."));
    const auto said = [](std::string_view what, std::size_t count,
                         const std::optional<std::size_t>& shown) {
        if (count == 0)
            return filled(translated("Log", "%1 not rolled"), {what});
        if (!shown)
            return filled(translated("Log", "%1 rolled %2, none on the sheet"),
                          {what, timesWords(count)});
        if (count == 1)
            return filled(translated("Log", "%1 rolled once"), {what});
        return filled(translated("Log", "%1 rolled %2 (the %3 is on the sheet)"),
                      {what, timesWords(count), ordinalWords(*shown)});
    };
    return filled(translated("Log", "%1; %2."),
                  {said(translated("Log", "Abilities"), abilities, abilitiesShown),
                   said(translated("Log", "hit points and gold"), hitPoints, hitPointsShown)});
}

} // namespace quillmere
