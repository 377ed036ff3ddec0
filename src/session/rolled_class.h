// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// The class the hit points and gold in effect were rolled for, where the
// class picker's text (classEntry) names another now; nothing where they
// were rolled for it, were not rolled, or the log keeps no choices.
std::optional<std::string> hitPointsRolledForAnotherClass(const RollLog& log,
                                                          std::string_view classEntry);

} // namespace quillmere
