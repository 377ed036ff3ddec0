// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the sheet's captions can be read whole: where a label's ink falls,
// and what keeps a caption or a button's text from being read.
#include "window_fixture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

inline QString nameOfRow(const quillmere::ControlRow& row) {
    return QString::fromUtf8(row.name);
}

// Where the caption's ink falls, in the label's coordinates: drawn as the
// label draws it, but on a larger canvas and without the clipping to the
// label's contents, so ink that the label would cut off shows up outside.
inline QRectF captionInk(const QLabel& label) {
    constexpr int pad = 24;
    const qreal ratio = label.devicePixelRatioF();
    QPixmap canvas((label.size() + QSize(2 * pad, 2 * pad)) * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(label.font());
        label.style()->drawItemText(&painter, label.contentsRect().translated(pad, pad),
                                    static_cast<int>(label.alignment()) | Qt::TextWordWrap |
                                        Qt::TextDontClip |
                                        (label.buddy() ? Qt::TextShowMnemonic : 0),
                                    label.palette(), true, label.text(), QPalette::WindowText);
    }
    const QImage image = canvas.toImage();
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return QRectF(left / ratio - pad, top / ratio - pad, (right - left + 1) / ratio,
                  (bottom - top + 1) / ratio);
}

// What keeps a caption from being read whole: ink outside its label, or
// under a box, picker or button it reaches into. Empty when nothing does.
inline QString captionProblem(const WindowFixture& fixture, const QLabel& label) {
    const QRect contents = label.contentsRect();
    const QRectF ink = captionInk(label);
    if (ink.isEmpty())
        return QStringLiteral("no ink");
    if (!QRectF(contents).contains(ink))
        return QStringLiteral("ink %1,%2 %3x%4 in %5x%6")
            .arg(ink.x())
            .arg(ink.y())
            .arg(ink.width())
            .arg(ink.height())
            .arg(contents.width())
            .arg(contents.height());
    // Some label boxes reach into the box beside them; their captions must
    // still end before it, or the box would cover them.
    const QRectF inkOnSheet = ink.translated(label.pos());
    for (const quillmere::ControlRow& other : quillmere::controlTable) {
        const QWidget* control = fixture.control(nameOfRow(other));
        if (quillmere::takesFocus(other.kind) && !control->isHidden() &&
            inkOnSheet.intersects(QRectF(control->geometry())))
            return QStringLiteral("runs under %1").arg(control->objectName());
    }
    return {};
}

inline QString buttonProblem(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSize caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (caption.width() <= contents.width() && caption.height() <= contents.height())
        return {};
    return QStringLiteral("%1x%2 in %3x%4")
        .arg(caption.width())
        .arg(caption.height())
        .arg(contents.width())
        .arg(contents.height());
}
