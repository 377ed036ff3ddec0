// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/numbers.h"
#include "sheet/sheet.h"

namespace quillmere {

// A step-state flag is set when it reads as a number other than 0; an empty
// or non-numeric flag leaves the step open.
inline bool flagIsSet(const Sheet& sheet, Field flag) {
    const auto value = strictReading(sheet.text(flag));
    return value && *value != 0.0;
}

} // namespace quillmere
