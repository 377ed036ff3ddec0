// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillmere {

// What an edit of a box did: one character typed or taken out, one typed over
// a selection, or more (a paste, a cut).
enum class EditKind : unsigned char { Typed, TypedOver, Other };

} // namespace quillmere
