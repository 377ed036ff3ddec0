// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/record.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

class QPaintDevice;

namespace quillmere {

// Where everything on the printed record goes, worked out apart from the
// painting so that a test can hold the page against it.

enum class TextStyle {
    Name,     // the character's name, the record's heading
    Program,  // "Quillmere"
    Subtitle, // "Character record"
    Date,
    BoxLabel,    // "Race", "Hit Points", "Player"
    Value,       // race, class, hit points, gold, the player
    Mark,        // "accepted"
    AbilityName, // "Strength", "Saving Throws"
    Score,       // "18/57"
    DetailLabel, // "Hit probability adjustment", "Breath Weapon"
    DetailValue, // "+1", "14", the rolling method
    Roll,        // "d10 rolled 7, adjustment +3", under the hit points; the roll log
};

// A font of the record at the given share of its full size: Liberation Sans
// for the words of the form, Liberation Serif for the character's values,
// and DejaVu for the letters they lack.
QFont recordFont(TextStyle style, double scale);

struct PlacedText {
    QRectF place;            // the text never leaves it
    QString shown;           // as drawn: whole, or shortened with "…"
    double size = 1.0;       // of the style's size at the layout's scale: less where made to fit
    std::string_view source; // the record's text it shows, whole; or, in
                             // several lines one under the other, a line of it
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

// The least share of its size a text is made smaller to, to fit its place:
// below it a text is shortened instead, as only a player's own very long
// words are.
inline constexpr double leastTextSize = 0.6;

// A field text as one line of at most the given width in the font: line
// breaks and tabs become spaces, and a text too long ends in "…". Only the
// beginning of a very long text is looked at, so a huge text costs no more
// than a long one.
QString fittedText(std::string_view text, const QFont& font, const QPaintDevice& device,
                   double width);

// The share of the font's size at which the text fits the width in one line:
// 1 where it fits as it is, no less than leastTextSize.
double sizeToFit(std::string_view text, const QFont& font, const QPaintDevice& device,
                 double width);

// The same text in as many lines of the width as it takes, broken between
// words where it can, and no more than the given lines: the last of them
// ends in "…" where the text goes on.
QStringList wrappedText(std::string_view text, const QFont& font, const QPaintDevice& device,
                        double width, int mostLines);

} // namespace quillmere
