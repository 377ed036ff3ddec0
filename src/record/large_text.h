// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace quillmere {

// Reserves room for a text about to be written whole. A text of tens of
// megabytes (a megabyte in every field) lives in memory fresh from the
// system, and touching it page by page costs more than writing it: such
// room is asked for in huge pages where the system offers them.
void reserveLargeText(std::string& text, std::size_t bytes);

} // namespace quillmere
