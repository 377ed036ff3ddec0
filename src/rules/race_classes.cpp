// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/race_classes.h"

#include "sheet/numbers.h"

#include <algorithm>

namespace quillmere {

std::optional<std::string> classRefusal(std::string_view race, std::string_view classEntry) {
    race = pickedName(race);
    classEntry = pickedName(classEntry);
    const RaceClasses* found = raceClassesOf(race);
    if (!found || mayTake(race, classEntry))
        return std::nullopt;
    const RaceClasses& row = *found;
    const std::string_view races = translated("Plurals", row.plural);
    const auto classes = *classesOf(classEntry);
    if (classes.count > 1 && row.multiClasses.front().empty())
        return filled(translated("Rules", "%1 cannot take several classes."), {races});
    // "Fighter/Mages": the entry with its last class in the plural.
    std::string entry;
    for (std::size_t i = 0; i + 1 < classes.count; ++i) {
        entry += shownName(classes.classes[i].name);
        entry += '/';
    }
    const std::string_view last = classes.classes[classes.count - 1].name;
    entry += translated("Plurals", classPlurals[classColumn(last)]);
    return filled(translated("Rules", "%1 cannot be %2."), {races, entry});
}

std::string maximumLevelText(std::string_view race, std::string_view classEntry) {
    const RaceClasses* row = raceClassesOf(race);
    const auto classes = classesOf(classEntry);
    if (!row || !classes || !mayTake(race, classEntry))
        return {};
    std::string text;
    for (const SingleClass& single : *classes) {
        if (!text.empty())
            text += '/';
        const int level = row->maximumLevels[classColumn(single.name)];
        text += level == unlimitedLevel ? std::string(unlimitedWord) : numberText(level);
    }
    return text;
}

} // namespace quillmere

namespace quillmere {

std::string shownMaximumLevel(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('/', at), text.size());
        const std::string_view part = text.substr(at, end - at);
        shown += part == unlimitedWord ? translated("Rules", unlimitedWord) : part;
        if (end < text.size())
            shown += '/';
        at = end + 1;
    }
    return shown;
}

} // namespace quillmere
