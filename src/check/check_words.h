// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log/roll_log.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quillmere {

// The check's words are translated in this one context: CheckWords::tr().
class CheckWords {
    Q_DECLARE_TR_FUNCTIONS(CheckWords)
};

// The small words the check's sentences are made of.

QString text(std::string_view utf8);
QString quoted(const QString& words);
// "no", "one", "two" … "ten", then "11": a count as it is said.
QString countWords(std::uint64_t count);
// "one die", "3 dice"
QString plural(std::uint64_t count, const QString& one, const QString& many);
// "once", "twice", "3 times"
QString times(std::size_t count);
// "1st", "2nd", "3rd", "11th"
QString ordinal(std::size_t number);
// "+3", "+0", "−1"
QString signedNumber(double value);
// "attempt 2, the Strength percentile"
QString nameOf(const RollEntry& entry);
// "15 12 9": numbers as a roll's result lists them.
std::vector<int> numbersIn(const std::string& words);
QString joined(const std::vector<int>& numbers);

} // namespace quillmere
