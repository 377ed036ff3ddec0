// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/record.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <string_view>
#include <vector>

class QPaintDevice;

namespace quillmere {

// Where everything on the printed record goes, worked out apart from the
// painting so that a test can hold the page against it.

enum class TextStyle {
    Title,    // the program's name
    Subtitle, // "Character record"
    Date,
    BoxLabel,    // "Race", "Hit Points"
    Value,       // race, class, hit points, gold
    Mark,        // "accepted"
    AbilityName, // "Strength"
    Score,       // "18/57"
    DetailLabel, // "Hit probability adjustment"
    DetailValue, // "+1"
};

// A font of the record at the given share of its full size: Liberation Sans
// for the words of the form, Liberation Serif for the character's values,
// and DejaVu for the letters they lack.
QFont recordFont(TextStyle style, double scale);

struct PlacedText {
    QRectF place;            // the text never leaves it
    QString shown;           // as drawn: whole, or shortened with "…"
    std::string_view source; // the record's text it shows, whole
    TextStyle style;
    Qt::Alignment alignment; // Qt::AlignLeft is the text's start: the right for right-to-left
    Qt::LayoutDirection direction;
};

struct PlacedBox {
    QRectF rect;
    double penWidth;
};

struct PlacedLine {
    QLineF line;
    double penWidth;
};

struct RecordLayout {
    double scale = 1.0; // below 1 where the area is too small for the full size
    std::vector<PlacedBox> boxes;
    std::vector<PlacedLine> lines; // the header's rule and the lines values are written on
    std::vector<PlacedText> texts;
};

// Lays the record out in the area (the page inside its margins) in the
// device's own units; the texts refer to the record, which must outlive the
// layout.
RecordLayout layOutRecord(const Record& record, const QRectF& area, const QPaintDevice& device);

// A field text as one line of at most the given width in the font: line
// breaks and tabs become spaces, and a text too long ends in "…". Only the
// beginning of a very long text is looked at, so a huge text costs no more
// than a long one.
QString fittedText(std::string_view text, const QFont& font, const QPaintDevice& device,
                   double width);

} // namespace quillmere
