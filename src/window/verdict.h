// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmere {

// What a check found, or what making a party gave: a summary, and what each
// file or character came to.
struct Verdict {
    QString title;
    QString summary; // "5 of 6 characters hold; Bob - Elf Mage does not."
    QString details; // what each file or character came to, in lines
    bool good = true;
    // The summary and the details as one text, as the command line prints it.
    QString text() const {
        return details.isEmpty() ? summary : summary + QLatin1Char('\n') + details;
    }
};

} // namespace quillmere
