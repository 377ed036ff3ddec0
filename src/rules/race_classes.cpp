// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/race_classes.h"

#include "sheet/numbers.h"

namespace quillmere {

std::optional<std::string> classRefusal(std::string_view race, std::string_view classEntry) {
    race = pickedName(race);
    classEntry = pickedName(classEntry);
    const RaceClasses* found = raceClassesOf(race);
    if (!found || mayTake(race, classEntry))
        return std::nullopt;
    const RaceClasses& row = *found;
    std::string sentence(row.plural);
    const auto classes = *classesOf(classEntry);
    if (classes.count > 1 && row.multiClasses.front().empty()) {
        sentence += " cannot take several classes.";
        return sentence;
    }
    // "Fighter/Mages": the entry with its last class in the plural.
    const std::string_view last = classes.classes[classes.count - 1].name;
    sentence += " cannot be ";
    sentence += classEntry.substr(0, classEntry.size() - last.size());
    sentence += classPlurals[classColumn(last)];
    sentence += '.';
    return sentence;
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
        text += level == unlimitedLevel ? std::string("unlimited") : numberText(level);
    }
    return text;
}

} // namespace quillmere
