// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a page's layout cuts any text: shortened with "…", or drawn wider
// than its place.
#include "page/record_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>

namespace layout_check {

// The first text the layout cuts, and how, or an empty string.
inline QString firstCut(const quillmere::RecordLayout& layout, const QPaintDevice& device) {
    constexpr double slack = 0.5; // device units, for rounding
    for (const quillmere::PlacedText& text : layout.texts) {
        const QString source = QString::fromUtf8(text.source);
        if (text.shown.contains(QChar(0x2026)) && !source.contains(QChar(0x2026)))
            return QStringLiteral("shortened: %1").arg(text.shown);
        const QFontMetricsF metrics(quillmere::recordFont(text.style, layout.scale * text.size),
                                    &device);
        if (metrics.horizontalAdvance(text.shown) > text.place.width() + slack)
            return QStringLiteral("wider than its place: %1").arg(text.shown);
    }
    return {};
}

} // namespace layout_check
