// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace quillmere {
namespace {

const QScreen& screenOf(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

// Moves the window, frame and all, just enough to be whole in the area.
void moveInto(QMainWindow& window, QPoint wanted, const QRect& available, QSize outer) {
    window.move(std::clamp(wanted.x(), available.left(), available.right() + 1 - outer.width()),
                std::clamp(wanted.y(), available.top(), available.bottom() + 1 - outer.height()));
}

} // namespace

void fitToScreen(QMainWindow& window, QSize whole) {
    const QPoint wanted = windowPosition();
    const QRect available = screenOf(wanted).availableGeometry();
    const auto fitsIn = [&whole](QSize room) {
        return room.width() >= whole.width() && room.height() >= whole.height();
    };
    // The window may always grow; it opens no smaller than the sheet where the
    // screen has room for that, and where it has not, takes what the screen
    // offers and the sheet scrolls inside it.
    const auto scrollWithin = [&window, &whole](QSize room) {
        window.setMinimumSize(0, 0);
        window.resize(whole.boundedTo(room));
    };
    if (fitsIn(available.size())) {
        window.setMinimumSize(whole);
        window.resize(whole);
    } else {
        scrollWithin(available.size());
    }
    // The frame counts too, where the platform knows it before the window is shown.
    window.winId();
    const QMargins frame = window.windowHandle()->frameMargins();
    const QSize room =
        available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (!fitsIn(room))
        scrollWithin(room);
    moveInto(window, wanted, available, window.size().grownBy(frame));
}

void keepWholeOnScreen(QMainWindow& window) {
    // Once shown, the window manager has placed the window and given it its
    // frame, which may be taller than the platform said before: what sticks
    // out of the screen's available area is moved back into it.
    const QRect outer = window.frameGeometry();
    const QRect available = screenOf(outer.center()).availableGeometry();
    const bool fits = outer.width() <= available.width() && outer.height() <= available.height();
    if (fits && !available.contains(outer))
        moveInto(window, outer.topLeft(), available, outer.size());
}

} // namespace quillmere
