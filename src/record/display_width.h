// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace quillmere {

// How many columns a UTF-8 text takes in a monospace font: one per code
// point, none for the marks and joiners that ride on the one before. Wide
// characters (CJK, emoji) count as one, so they may misalign a little.
std::size_t displayWidth(std::string_view utf8);

} // namespace quillmere
