// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace quillmere {

// The sheet's font: "MS Sans Serif" where it is installed, otherwise Liberation
// Sans, which has the widths of the sans serif that replaced it, so captions
// wrap as the layout expects.
QFont sheetFont(double points, bool bold);

} // namespace quillmere
