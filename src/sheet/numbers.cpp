// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace quillmere {
namespace {

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// A decimal number found in a text: its sign, its unsigned digits with any
// fraction ("12", "12.5", "12.", ".5"), and where it ends.
struct Decimal {
    bool negative = false;
    std::string_view digits;
    std::size_t end = 0;
};

std::optional<Decimal> scanDecimal(std::string_view text, std::size_t pos) {
    Decimal found;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        found.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    const bool hasWholeDigits = pos > start;
    if (pos < text.size() && text[pos] == '.') {
        std::size_t fractionEnd = pos + 1;
        while (fractionEnd < text.size() && isDigit(text[fractionEnd]))
            ++fractionEnd;
        if (hasWholeDigits || fractionEnd > pos + 1)
            pos = fractionEnd;
    }
    if (pos == start)
        return std::nullopt;
    found.digits = text.substr(start, pos - start);
    found.end = pos;
    return found;
}

double valueOf(const Decimal& decimal) {
    double value = 0.0;
    const char* const first = decimal.digits.data();
    const char* const last = first + decimal.digits.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double. Saturate instead of yielding an
        // infinity that could reach the sheet; a tiny value rounds to zero.
        bool wholePartNonZero = false;
        for (const char* p = first; p != last && *p != '.'; ++p)
            wholePartNonZero = wholePartNonZero || *p != '0';
        value = wholePartNonZero ? std::numeric_limits<double>::max() : 0.0;
    }
    return decimal.negative ? -value : value;
}

} // namespace

std::optional<double> strictReading(std::string_view text) {
    const auto decimal = scanDecimal(text, skipBlanks(text, 0));
    if (!decimal || skipBlanks(text, decimal->end) != text.size())
        return std::nullopt;
    return valueOf(*decimal);
}

double lenientReading(std::string_view text) {
    const auto decimal = scanDecimal(text, skipBlanks(text, 0));
    return decimal ? valueOf(*decimal) : 0.0;
}

std::string numberText(double value) {
    constexpr double largest = std::numeric_limits<double>::max();
    if (std::isnan(value) || value == 0.0)
        return "0"; // also turns -0 into "0"
    value = std::clamp(value, -largest, largest);
    // Plain notation of the smallest subnormal needs about 330 characters.
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

} // namespace quillmere
