// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/display_width.h"

#include <algorithm>
#include <array>

namespace quillmere {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Combining marks, zero-width spaces and joiners, variation selectors.
constexpr std::array<CodeRange, 8> zeroWidth{{
    {0x0300, 0x036f},
    {0x1ab0, 0x1aff},
    {0x1dc0, 0x1dff},
    {0x200b, 0x200f},
    {0x20d0, 0x20ff},
    {0xfe00, 0xfe0f},
    {0xfe20, 0xfe2f},
    {0xe0100, 0xe01ef},
}};

bool takesNoColumn(char32_t code) {
    return std::ranges::any_of(zeroWidth, [code](const CodeRange& range) {
        return code >= range.first && code <= range.last;
    });
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

} // namespace

std::size_t displayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A stray continuation byte or a cut sequence counts as one column, as
        // a terminal shows it as one replacement character.
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xc0) {
            length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
            code = lead & (0x7fu >> length);
            std::size_t read = 1;
            for (; read < length && i + read < utf8.size() &&
                   isContinuation(static_cast<unsigned char>(utf8[i + read]));
                 ++read)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + read]) & 0x3fu);
            length = read;
        }
        if (!takesNoColumn(code))
            ++width;
        i += length;
    }
    return width;
}

} // namespace quillmere
