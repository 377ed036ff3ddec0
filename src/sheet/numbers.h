// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// Conversions between field texts and numbers. All of them ignore the process
// locale: a sheet reads and writes "12.5" the same way in every language.
// Blanks are spaces and tabs. Numbers too large for a double saturate at the
// largest finite double, so no reading ever yields an infinity.

// The whole text as a decimal number: blanks, an optional sign, digits with an
// optional fraction ("12", "-3", "+16", "12.5", "12.", ".5"), blanks. Anything
// else (empty, a lone sign, letters, exponents, hex, "inf", a decimal comma,
// thousands separators, non-ASCII digits) has no reading, and every table test
// on such a text fails.
std::optional<double> strictReading(std::string_view text);

// The longest decimal number at the start of the text after leading blanks:
// "14abc" reads 14; "", "abc" and "-" read 0.
double lenientReading(std::string_view text);

// The form a computed result is written in: a whole number as integer text
// ("17", "-1", "0"), any other value as the shortest plain decimal that reads
// back as the same double ("13.5"). Never an exponent, "inf" or "nan": an
// infinity is written as the largest finite double, a NaN as "0".
std::string numberText(double value);

// A step-state flag ("0" or "1" as the steps write it) is set when it reads as
// a number other than 0; an empty or non-numeric flag leaves its step open.
inline bool flagIsSet(std::string_view flag) {
    const auto value = strictReading(flag);
    return value && *value != 0.0;
}

// Integer text: an optional "-" then digits, no leading zeros, no "-0".
constexpr bool isIntegerText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || (text.front() == '0' && (text.size() > 1 || negative)))
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

static_assert(isIntegerText("-5") && isIntegerText("0") && isIntegerText("135"));
static_assert(!isIntegerText("") && !isIntegerText("-") && !isIntegerText("-0") &&
              !isIntegerText("+1") && !isIntegerText("007") && !isIntegerText(" 1"));

} // namespace quillmere
