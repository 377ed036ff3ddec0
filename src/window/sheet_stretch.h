// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/control_table.h"

#include <QRect>
#include <array>

class QWidget;

namespace quillmere {

// How far the sheet is stretched from its layout as drawn: across, as far as
// its captions need (a translation's longer words, a wider font), and both
// ways when the user makes the window larger. The fonts keep their size.
struct Stretch {
    double across = 1;
    double down = 1;
};

// A control's place on the stretched sheet; a line stays a pixel thick.
QRect stretchedPlace(const ControlRow& row, Stretch stretch);

// The width a label's caption has on the stretched sheet: the label, up to
// the first box, picker or button that reaches into it from the right, less
// a gap so the two never touch.
int captionRoom(const ControlRow& row, Stretch stretch);

// The least stretch across at which every caption, instruction and button
// text among the sheet's controls fits whole, with a gap before any box it
// reaches into. At least 1: the layout as drawn is never squeezed.
double stretchForCaptions(const std::array<QWidget*, controlTable.size()>& controls);

} // namespace quillmere
