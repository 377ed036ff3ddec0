// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/record_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <array>
#include <span>

namespace quillmere {
namespace {

struct StyleFont {
    double points;
    bool bold;
    bool serif;
};

// Indexed by TextStyle.
constexpr std::array<StyleFont, 10> styleFonts{{
    {22.0, true, false},  // Title
    {13.0, false, false}, // Subtitle
    {11.0, false, false}, // Date
    {8.5, true, false},   // BoxLabel
    {15.0, false, true},  // Value
    {8.0, true, false},   // Mark
    {12.5, true, false},  // AbilityName
    {17.0, true, true},   // Score
    {9.5, false, false},  // DetailLabel
    {11.5, false, true},  // DetailValue
}};
static_assert(styleFonts.size() == static_cast<std::size_t>(TextStyle::DetailValue) + 1);

// The page's measures in points at full size.
constexpr double padding = 8;       // inside a box
constexpr double headerRuleGap = 5; // from the header's text to its rule
constexpr double scoreWidth = 58;   // the framed score
constexpr double scoreHeight = 26;
constexpr double labelToValue = 8;       // least room between a label and its value
constexpr double leastValueShare = 0.25; // of a box's width, for its derived values
constexpr double writingLineDrop = 3.5;  // from a value's baseline to its line
constexpr double markPadding = 3;        // around "accepted" in its frame
constexpr double smallestFooter = 80;    // hit points and gold, room to write included
constexpr double wantedFooter = 200;     // what they get before the rows spread out
constexpr double fullWidth = 500;        // narrower areas get a smaller page
// Our own words are measured, then placed in exactly that width; this keeps
// rounding from shortening them.
constexpr double measuringSlack = 0.5;

// The measures that spread out, up to a limit, where a page is taller than
// the record needs, so the spare room is shared rather than left at the foot.
struct Rhythm {
    double gap = 12;          // between boxes
    double choiceHeight = 50; // the race and class boxes
    double abilityHead = 36;  // an ability's name and score
    double detailRow = 20;    // one derived value

    Rhythm spread(double by) const {
        // The race and class boxes hold one line each, which more room
        // would only leave floating.
        return {gap * by, choiceHeight, abilityHead * by, detailRow * by};
    }
};
constexpr double mostSpread = 1.25;
constexpr double frameWidth = 0.9;
constexpr double writingLineWidth = 0.5;
constexpr double headerRuleWidth = 1.6;
// The abilities in rows of boxes, in the record's order.
constexpr std::array<std::size_t, 3> abilitiesPerRow{2, 2, 3};

constexpr std::string_view ellipsis = "\u2026";
// More than any place on a page holds at the smallest size, in UTF-8 bytes.
constexpr std::size_t longestLookedAt = 2000;

const StyleFont& styleFontOf(TextStyle style) {
    return styleFonts[static_cast<std::size_t>(style)];
}

std::size_t detailsInRow(std::span<const RecordAbility> row) {
    std::size_t most = 0;
    for (const RecordAbility& ability : row)
        most = std::max(most, ability.details.size());
    return most;
}

double abilityBoxHeight(const Rhythm& rhythm, std::size_t details) {
    return rhythm.abilityHead + static_cast<double>(details) * rhythm.detailRow +
           (details > 0 ? padding : 0);
}

// The height of everything above hit points and gold in points at full
// size, the title's line reckoned at its font size.
double heightAboveFooter(const Rhythm& rhythm, const Record& record) {
    double height = styleFontOf(TextStyle::Title).points * 1.2 + headerRuleGap + rhythm.gap +
                    rhythm.choiceHeight;
    std::span<const RecordAbility> rest(record.abilities);
    for (const std::size_t count : abilitiesPerRow) {
        const auto row = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(row.size());
        height += rhythm.gap + abilityBoxHeight(rhythm, detailsInRow(row));
    }
    return height + rhythm.gap;
}

class Builder {
public:
    Builder(const QPaintDevice& device, const QRectF& area, double scale, RecordLayout& layout)
        : device_(device), origin_(area.topLeft()), unit_(device.logicalDpiY() / 72.0 * scale),
          scale_(scale), layout_(layout) {}

    double px(double points) const { return points * unit_; }
    QPointF at(double x, double y) const { return origin_ + QPointF(px(x), px(y)); }

    QFontMetricsF metrics(TextStyle style) const {
        return QFontMetricsF(recordFont(style, scale_), &device_);
    }
    // Ascent and descent in points.
    double ascent(TextStyle style) const { return metrics(style).ascent() / unit_; }
    double descent(TextStyle style) const { return metrics(style).descent() / unit_; }
    double advance(TextStyle style, std::string_view text) const {
        return metrics(style).horizontalAdvance(QString::fromUtf8(text)) / unit_;
    }

    // A text on a baseline between left and right (in points).
    void text(TextStyle style, std::string_view source, double left, double right, double baseline,
              Qt::Alignment alignment = Qt::AlignLeft) {
        right = std::max(left, right); // an area too small leaves no room rather than less
        const QRectF place(at(left, baseline - ascent(style)),
                           at(right, baseline + descent(style)));
        QString shown = fittedText(source, recordFont(style, scale_), device_, place.width());
        const bool rightToLeft = shown.isRightToLeft();
        layout_.texts.push_back({place, std::move(shown), source, style, alignment,
                                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight});
    }
    void box(double left, double top, double width, double height) {
        layout_.boxes.push_back(
            {QRectF(at(left, top), at(left + width, top + height)), px(frameWidth)});
    }
    void line(double left, double right, double y, double width = writingLineWidth) {
        layout_.lines.push_back({QLineF(at(left, y), at(right, y)), px(width)});
    }

private:
    const QPaintDevice& device_;
    QPointF origin_;
    double unit_; // device units per point
    double scale_;
    RecordLayout& layout_;
};

// "Race" or "Hit Points" at the top, the value on its writing line below,
// and the mark of an accepted choice at the top right.
void valueBox(Builder& b, double left, double top, double width, double height,
              std::string_view label, std::string_view value, bool accepted) {
    using enum TextStyle;
    b.box(left, top, width, height);
    const double inner = left + padding;
    const double right = left + width - padding;
    const double labelBaseline = top + padding + b.ascent(BoxLabel);
    double labelRight = right;
    if (accepted) {
        const double markWidth = b.advance(Mark, acceptedMark) + measuringSlack;
        const double markLeft = right - markWidth - 2 * markPadding;
        b.box(markLeft, labelBaseline - b.ascent(Mark) - markPadding, right - markLeft,
              b.ascent(Mark) + b.descent(Mark) + 2 * markPadding);
        b.text(Mark, acceptedMark, markLeft + markPadding, right - markPadding, labelBaseline);
        labelRight = markLeft - labelToValue;
    }
    b.text(BoxLabel, label, inner, labelRight, labelBaseline);
    const double valueBaseline = labelBaseline + b.descent(BoxLabel) + 6.0 + b.ascent(Value);
    b.text(Value, value, inner, right, valueBaseline);
    b.line(inner, right, valueBaseline + writingLineDrop);
}

// The widest label of a derived value, so that every box puts its values in
// the same column.
double widestDetailLabel(const Builder& b, const Record& record) {
    double widest = 0;
    for (const RecordAbility& ability : record.abilities)
        for (const RecordEntry& detail : ability.details)
            widest = std::max(widest, b.advance(TextStyle::DetailLabel, detail.label));
    return widest + measuringSlack;
}

void abilityBox(Builder& b, const Rhythm& rhythm, double left, double top, double width,
                double height, double labelWidth, const RecordAbility& ability) {
    using enum TextStyle;
    b.box(left, top, width, height);
    const double inner = left + padding;
    const double right = left + width - padding;

    const double scoreLeft = right - scoreWidth;
    const double scoreTop = top + (rhythm.abilityHead - scoreHeight) / 2;
    b.box(scoreLeft, scoreTop, scoreWidth, scoreHeight);
    const double scoreBaseline = scoreTop + (scoreHeight + b.ascent(Score) - b.descent(Score)) / 2;
    b.text(Score, ability.score.text, scoreLeft + 4.0, right - 4.0, scoreBaseline,
           Qt::AlignHCenter);
    const double nameBaseline = top + (rhythm.abilityHead + b.ascent(AbilityName)) / 2 - 1.0;
    b.text(AbilityName, ability.score.label, inner, scoreLeft - labelToValue, nameBaseline);

    // Labels shortened only where the values would have less than their share.
    const double valueLeft =
        std::min(inner + labelWidth + labelToValue, right - (right - inner) * leastValueShare);
    const double valueRight = right;
    double rowTop = top + rhythm.abilityHead;
    for (const RecordEntry& detail : ability.details) {
        const double baseline = rowTop + rhythm.detailRow - 6.0;
        b.text(DetailLabel, detail.label, inner, valueLeft - labelToValue, baseline);
        b.text(DetailValue, detail.text, valueLeft, valueRight, baseline);
        b.line(valueLeft, valueRight, baseline + writingLineDrop);
        rowTop += rhythm.detailRow;
    }
}

} // namespace

QFont recordFont(TextStyle style, double scale) {
    const StyleFont& look = styleFontOf(style);
    // DejaVu after Liberation: the letters Liberation lacks (Arabic, Hebrew)
    // come from DejaVu Sans, which has them, rather than from whatever the
    // system happens to hold, or from nothing.
    QFont font;
    font.setFamilies(
        look.serif ? QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                 QStringLiteral("DejaVu Sans")}
                   : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(look.serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(look.points * scale);
    font.setBold(look.bold);
    // Widths then grow in step with the size, so what fits on the screen's
    // preview fits on paper too.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString fittedText(std::string_view text, const QFont& font, const QPaintDevice& device,
                   double width) {
    std::size_t length = std::min(text.size(), longestLookedAt);
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80)
        --length; // not inside a character
    QString line = QString::fromUtf8(text.substr(0, length));
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    if (length < text.size())
        line += QString::fromUtf8(ellipsis);
    return QFontMetricsF(font, &device).elidedText(line, Qt::ElideRight, width);
}

RecordLayout layOutRecord(const Record& record, const QRectF& area, const QPaintDevice& device) {
    using enum TextStyle;
    RecordLayout layout;
    const double pointsPerUnit = 72.0 / device.logicalDpiY();
    const double areaWidth = area.width() * pointsPerUnit;
    const double areaHeight = area.height() * pointsPerUnit;
    const double fullHeight = heightAboveFooter(Rhythm(), record) + smallestFooter;
    layout.scale = std::min({1.0, areaWidth / fullWidth, areaHeight / fullHeight});
    Builder b(device, area, layout.scale, layout);
    // From here on in points at full size; the builder scales.
    const double width = areaWidth / layout.scale;
    const double height = areaHeight / layout.scale;
    const double spread =
        std::clamp((height - wantedFooter) / heightAboveFooter(Rhythm(), record), 1.0, mostSpread);
    const Rhythm rhythm = Rhythm().spread(spread);

    const double titleBaseline = b.ascent(Title);
    const double titleRight = b.advance(Title, recordProgram) + measuringSlack;
    b.text(Title, recordProgram, 0, titleRight, titleBaseline);
    const double subtitleLeft = titleRight + 10.0;
    const double subtitleRight = subtitleLeft + b.advance(Subtitle, recordTitle) + measuringSlack;
    b.text(Subtitle, recordTitle, subtitleLeft, subtitleRight, titleBaseline);
    b.text(Date, record.date, subtitleRight + rhythm.gap, width, titleBaseline,
           Qt::AlignRight | Qt::AlignAbsolute);
    const double ruleY = titleBaseline + b.descent(Title) + headerRuleGap;
    b.line(0, width, ruleY, headerRuleWidth);

    double top = ruleY + rhythm.gap;
    const double halfWidth = (width - rhythm.gap) / 2;
    valueBox(b, 0, top, halfWidth, rhythm.choiceHeight, record.race.label, record.race.text,
             record.race.accepted);
    valueBox(b, halfWidth + rhythm.gap, top, halfWidth, rhythm.choiceHeight,
             record.characterClass.label, record.characterClass.text,
             record.characterClass.accepted);
    top += rhythm.choiceHeight;

    const double labelWidth = widestDetailLabel(b, record);
    std::span<const RecordAbility> rest(record.abilities);
    for (const std::size_t count : abilitiesPerRow) {
        const auto row = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(row.size());
        if (row.empty())
            break;
        top += rhythm.gap;
        const double boxWidth =
            (width - rhythm.gap * static_cast<double>(count - 1)) / static_cast<double>(count);
        const double boxHeight = abilityBoxHeight(rhythm, detailsInRow(row));
        for (std::size_t i = 0; i < row.size(); ++i)
            abilityBox(b, rhythm, static_cast<double>(i) * (boxWidth + rhythm.gap), top, boxWidth,
                       boxHeight, labelWidth, row[i]);
        top += boxHeight;
    }

    top += rhythm.gap;
    const double footerHeight = std::max(smallestFooter, height - top);
    valueBox(b, 0, top, halfWidth, footerHeight, record.hitPoints.label, record.hitPoints.text,
             false);
    valueBox(b, halfWidth + rhythm.gap, top, halfWidth, footerHeight, record.gold.label,
             record.gold.text, false);
    return layout;
}

} // namespace quillmere
