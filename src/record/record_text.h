// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/record.h"

#include <string>

namespace quillmere {

// The record as plain UTF-8 text for a monospace chat: the character's name
// as the first line (an unnamed character gets a line for it among the
// values instead), then one value a line, the values in one column after
// their labels, a derived value indented under its ability and the saving
// throws under their heading, a roll beside the value it made, the roll log's
// line last when there is one. A blank shows as a line of underscores; a text
// that runs over several lines keeps its later lines in the value column.
std::string recordText(const Record& record);

// What stands for an empty value in the plain text.
inline constexpr std::string_view textBlank = "__________";

} // namespace quillmere
