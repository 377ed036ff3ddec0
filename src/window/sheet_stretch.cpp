// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_stretch.h"

#include "window/placement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace quillmere {
namespace {

// Pixels between a caption's last letter and the box it reaches into, so the
// two never touch.
constexpr int captionGap = 3;

// However long a translation, a caption is not stretched for beyond this: a
// caption that needs more is cut rather than the sheet made unusable.
constexpr double mostStretch = 4;

// Every edge in the layout falls on a whole pixel, so the pixels are whole
// before they are stretched.
int edge(int twips, double stretch) {
    const int pixels = twips / twipsPerPixel;
    return static_cast<int>(std::lround(pixels * stretch));
}

} // namespace

int captionRoom(const ControlRow& row, Stretch stretch) {
    const QRect place = stretchedPlace(row, stretch);
    int right = place.right() + 1;
    for (const ControlRow& other : controlTable) {
        if (!takesFocus(other.kind) || (other.look.flags & Hidden))
            continue;
        const QRect box = stretchedPlace(other, stretch);
        const bool besideIt = box.top() <= place.bottom() && box.bottom() >= place.top();
        if (besideIt && box.left() > place.left() && box.left() <= right + captionGap)
            right = std::min(right, box.left() - captionGap);
    }
    return right - place.left();
}

namespace {

// Whether a label's text fits a width, word-wrapped, in as many lines as its
// height holds (a label a little short of two lines' height holds two: it
// shows its last line whole).
bool fitsAcross(const QLabel& label, int width) {
    const QFontMetrics metrics = label.fontMetrics();
    // A line as word wrapping lays it out, which may be taller than the
    // font's own line spacing says.
    const int line =
        metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, QStringLiteral("X")).height();
    const int lines =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(label.height()) / line)));
    const int flags = Qt::TextWordWrap | (label.buddy() ? Qt::TextShowMnemonic : 0) | Qt::AlignLeft;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, lines * line), flags, label.text());
    return needed.width() <= width && needed.height() <= lines * line;
}

double labelStretch(const QLabel& label, const ControlRow& row) {
    const int room = captionRoom(row, {});
    if (room <= 0 || fitsAcross(label, room))
        return 1;
    // The narrowest width that holds the caption, by halving the range.
    int tooNarrow = room;
    int wide = static_cast<int>(room * mostStretch);
    if (!fitsAcross(label, wide))
        return mostStretch;
    while (wide - tooNarrow > 1) {
        const int middle = (tooNarrow + wide) / 2;
        (fitsAcross(label, middle) ? wide : tooNarrow) = middle;
    }
    return static_cast<double>(wide) / room;
}

double buttonStretch(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    const int frame = button.width() - contents.width();
    return std::min(mostStretch, static_cast<double>(caption + frame) / button.width());
}

} // namespace

QRect stretchedPlace(const ControlRow& row, Stretch stretch) {
    const Twips& t = row.place;
    const int left = edge(t.left, stretch.across);
    const int top = edge(t.top, stretch.down);
    const int right = edge(t.left + t.width, stretch.across);
    const int bottom = edge(t.top + t.height, stretch.down);
    if (row.kind == ControlKind::Line)
        return {QPoint(left, top), QPoint(t.width ? right : left, t.height ? bottom : top)};
    return {left, top, right - left, bottom - top};
}

double stretchForCaptions(const std::array<QWidget*, controlTable.size()>& controls) {
    double stretch = 1;
    for (std::size_t i = 0; i < controlTable.size(); ++i) {
        const ControlRow& row = controlTable[i];
        if (row.look.flags & Hidden)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(controls[i]))
            stretch = std::max(stretch, labelStretch(*label, row));
        else if (const auto* button = qobject_cast<const QPushButton*>(controls[i]))
            stretch = std::max(stretch, buttonStretch(*button));
    }
    return stretch;
}

} // namespace quillmere
