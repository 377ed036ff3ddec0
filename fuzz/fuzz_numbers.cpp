// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of field texts and the number text, on arbitrary bytes.
//
// Whatever a user pastes into a field, reading it must not crash, must give a
// finite number, and the lenient reading must agree with the strict one where
// the strict one accepts the text. Whatever number the program computes from
// a reading (or any other double), the text it writes must be read back by
// the strict reading as the same value, so a step's result always stays
// usable by the rule tables.
#include "sheet/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using quillmere::isIntegerText;
using quillmere::lenientReading;
using quillmere::numberText;
using quillmere::strictReading;

[[noreturn]] void fail(const char* what, double value, std::string_view text) {
    std::fprintf(stderr, "fuzz_numbers: %s\n  value %.17g\n  text \"%.*s\"\n", what, value,
                 static_cast<int>(std::min<std::size_t>(text.size(), 400)), text.data());
    std::abort();
}

// The value the number text of `value` must read back as.
double writtenValue(double value) {
    constexpr double largest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0.0 : std::clamp(value, -largest, largest);
}

// The C library's own decimal reading of a text the strict reading accepted,
// saturated the same way. The fuzzer never sets a locale, so this is the C
// locale's reading with a decimal point.
double referenceReading(std::string_view text) {
    const std::string copy(text);
    return writtenValue(std::strtod(copy.c_str(), nullptr));
}

void checkNumberText(double value) {
    const std::string text = numberText(value);
    if (text.find_first_not_of("-0123456789.") != std::string::npos)
        fail("number text holds more than a sign, digits and a point", value, text);
    const auto strict = strictReading(text);
    if (!strict)
        fail("number text has no strict reading", value, text);
    if (*strict != writtenValue(value))
        fail("number text reads back as another value", value, text);
    if (lenientReading(text) != *strict)
        fail("lenient reading of a number text differs from the strict one", value, text);
    if (value == std::trunc(value) && !isIntegerText(text))
        fail("a whole number is not written as integer text", value, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto strict = strictReading(text);
    const double lenient = lenientReading(text);
    if (!std::isfinite(lenient))
        fail("lenient reading is not finite", lenient, text);
    checkNumberText(lenient);
    // What a racial adjustment writes back from the lenient reading.
    checkNumberText(lenient + 1.0);
    checkNumberText(lenient - 1.0);
    if (strict) {
        if (!std::isfinite(*strict))
            fail("strict reading is not finite", *strict, text);
        if (lenient != *strict)
            fail("lenient reading of a strictly readable text differs", lenient, text);
        if (*strict != referenceReading(text))
            fail("strict reading differs from the C library's reading", *strict, text);
        checkNumberText(*strict);
    }

    // Any double at all, infinities, NaNs and subnormals included. A few per
    // input are enough; many short inputs explore the doubles faster.
    constexpr std::size_t rawDoubles = 8;
    const std::size_t rawBytes = std::min(size, rawDoubles * sizeof(double));
    for (std::size_t offset = 0; offset + sizeof(double) <= rawBytes; offset += sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data + offset, sizeof raw);
        checkNumberText(raw);
    }
    return 0;
}
