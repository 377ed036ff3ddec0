// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace quillmere {

// A failure the user is told about, as the one reason it came to: plain
// words that complete "Quillmere could not save “Elf.quillmere”: …", in lower
// case and without a full stop ("the disk is full", "it is a folder").
struct Problem {
    QString reason;
};

// What an action that can fail gives: nothing once it is done, else why not.
using Failure = std::optional<Problem>;

// What a reading gives: what was read, or why nothing was.
template <typename T> using Reading = std::variant<T, Problem>;

} // namespace quillmere
