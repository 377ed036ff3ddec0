// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/outline.h"

#include <QPainter>

namespace quillmere {

Outline::Outline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*) {
    // Filled edges rather than a stroked rectangle: a pen is centred on the
    // edge and would lose half its width to clipping at scale factors above 1.
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, colour);
    painter.fillRect(0, h - 1, w, 1, colour);
    painter.fillRect(0, 0, 1, h, colour);
    painter.fillRect(w - 1, 0, 1, h, colour);
}

} // namespace quillmere
