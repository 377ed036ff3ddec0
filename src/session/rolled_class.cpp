// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/rolled_class.h"

#include "rules/race_and_class_lists.h"

namespace quillmere {

std::optional<std::string> hitPointsRolledForAnotherClass(const RollLog& log,
                                                          std::string_view classEntry) {
    std::optional<std::string> rolledFor = hitPointsRolledFor(log);
    if (rolledFor && *rolledFor == pickedName(classEntry))
        return std::nullopt;
    return rolledFor;
}

} // namespace quillmere
