// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/control_table.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;

namespace quillmere {

// Twips to device-independent pixels; Qt's high-DPI scaling does the rest.

// A control's rectangle on the sheet. A line becomes a box one pixel thick
// that covers both end points.
constexpr QRect pixelPlace(const ControlRow& row) {
    const Twips& t = row.place;
    const QPoint first(t.left / twipsPerPixel, t.top / twipsPerPixel);
    if (row.kind == ControlKind::Line)
        return QRect(first, first + QPoint(t.width / twipsPerPixel, t.height / twipsPerPixel));
    return QRect(first, QSize(t.width / twipsPerPixel, t.height / twipsPerPixel));
}

// The client area holds every control whole, with the same margin on the right
// and at the bottom as the controls keep on the left.
constexpr QSize clientSize() {
    int right = 0;
    int bottom = 0;
    int margin = pixelPlace(controlTable.front()).left();
    for (const ControlRow& row : controlTable) {
        const QRect place = pixelPlace(row);
        right = place.right() > right ? place.right() : right;
        bottom = place.bottom() > bottom ? place.bottom() : bottom;
        margin = place.left() < margin ? place.left() : margin;
    }
    return {right + 1 + margin, bottom + 1 + margin};
}

constexpr QPoint windowPosition() {
    return {sheetFrame.left / twipsPerPixel, sheetFrame.top / twipsPerPixel};
}

// The window opens where the layout puts it, moved just enough to be whole
// on its screen with the whole size it needs, and may grow from there; where
// even that screen is too small, the window takes what the screen offers and
// the sheet scrolls inside it.
void fitToScreen(QMainWindow& window, QSize whole);

// Moves a shown window back into its screen's available area where the
// window manager put any of it outside.
void keepWholeOnScreen(QMainWindow& window);

} // namespace quillmere
