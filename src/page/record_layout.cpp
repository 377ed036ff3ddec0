// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/record_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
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
constexpr std::array<StyleFont, 12> styleFonts{{
    {24.0, true, true},   // Name
    {10.5, true, false},  // Program
    {10.5, false, false}, // Subtitle
    {10.5, false, false}, // Date
    {8.5, true, false},   // BoxLabel
    {15.0, false, true},  // Value
    {8.0, true, false},   // Mark
    {12.5, true, false},  // AbilityName
    {17.0, true, true},   // Score
    {9.5, false, false},  // DetailLabel
    {11.5, false, true},  // DetailValue
    {9.0, false, true},   // Roll
}};
static_assert(styleFonts.size() == static_cast<std::size_t>(TextStyle::Roll) + 1);

// The page's measures in points at full size.
constexpr double padding = 8;       // inside a box
constexpr double headerLineGap = 4; // from the name's line to the player's
constexpr double headerRuleGap = 5; // from the header's text to its rule
constexpr double programGap = 4;    // between "Quillmere" and "Character record"
constexpr double scoreWidth = 58;   // the framed score
constexpr double scoreHeight = 26;
constexpr double labelToValue = 8;       // least room between a label and its value
constexpr double leastValueShare = 0.25; // of a box's width, for its derived values
constexpr double leastValueWidth = 40;   // a line to write a value on
constexpr double writingLineDrop = 3.5;  // from a value's baseline to its line
constexpr double markPadding = 3;        // around "accepted" in its frame
constexpr double levelWidth = 54;        // the level's box, for its one figure
// How the race, class and alignment boxes share the rest of their row: a
// class of three ("Fighter/Mage/Cleric") is the longest of them.
constexpr std::array<double, 3> choiceShares{0.28, 0.38, 0.34};
constexpr double rollGap = 3;    // from a value's writing line to its roll
constexpr double rollLogGap = 6; // from the foot of the boxes to the roll log's line
// Kept under the roll log's line: at a smaller size the record's measures do
// not shrink quite in step, and its line sits at the foot whatever they do.
constexpr double rollLogFoot = 0.5;
constexpr int mostRollLines = 3;
constexpr int leastRollLines = 2; // what a hit point or gold box keeps room for
// For hit points and gold, before the rows spread out: their boxes are for
// the pencil too, but on A4 most of the spare room goes to the rows.
constexpr double wantedRoom = 16;
constexpr double fullWidth = 500; // narrower areas get a smaller page
// Our own words are measured, then placed in exactly that width; this keeps
// rounding from shortening them.
constexpr double measuringSlack = 0.5;
// What a text made smaller to fit gives up more, as a share of its size.
constexpr double fitSlack = 0.01;

// The measures that spread out, up to a limit, where a page is taller than
// the record needs, so the spare room is shared rather than left at the foot.
// At these a spell-caster's record with the rolling method's line and the
// roll log's fits inside Letter's margins at full size, with a little over.
struct Rhythm {
    double gap = 11;          // between boxes
    double choiceHeight = 50; // the race, class, alignment and level boxes
    double abilityHead = 36;  // an ability's name and score
    double detailRow = 18;    // one derived value, or one saving throw

    Rhythm spread(double by) const {
        // The race, class, alignment and level boxes hold one line each,
        // which more room would only leave floating.
        return {gap * by, choiceHeight, abilityHead * by, detailRow * by};
    }
};
constexpr double mostSpread = 1.25;
constexpr double frameWidth = 0.9;
constexpr double writingLineWidth = 0.5;
constexpr double headerRuleWidth = 1.6;
// The abilities in rows of boxes, in the record's order.
constexpr std::array<std::size_t, 3> abilitiesPerRow{2, 2, 3};
// The rows of the saving throws' box: the five, the racial bonus's label and
// its value under it (too long to share a row with it), and THAC0.
constexpr double savingThrowRows = static_cast<double>(savingThrowCount) + 3;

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

// A field text as one line: its beginning only where it is very long (then
// ending in "…"), its line breaks and tabs as spaces.
QString oneLine(std::string_view text) {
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
    return line;
}

// Whether lines of a text end before it does, in "…".
bool shortened(const QStringList& shown, std::string_view source) {
    const QString ellipsisText = QString::fromUtf8(ellipsis);
    return shown.isEmpty()
               ? !source.empty()
               : shown.last().endsWith(ellipsisText) && !oneLine(source).endsWith(ellipsisText);
}

// How much smaller a text in lines is tried at each time it does not fit.
constexpr double linesSizeStep = 0.05;

class Builder {
public:
    Builder(const QPaintDevice& device, const QRectF& area, double scale, RecordLayout& layout)
        : device_(device), origin_(area.topLeft()), unit_(device.logicalDpiY() / 72.0 * scale),
          scale_(scale), layout_(layout) {}

    double px(double points) const { return points * unit_; }
    QPointF at(double x, double y) const { return origin_ + QPointF(px(x), px(y)); }

    // The style's font at the layout's scale, at the share of its size given.
    QFont font(TextStyle style, double size = 1.0) const {
        return recordFont(style, scale_ * size);
    }
    QFontMetricsF metrics(TextStyle style, double size = 1.0) const {
        return QFontMetricsF(font(style, size), &device_);
    }
    // Ascent and descent in points.
    double ascent(TextStyle style, double size = 1.0) const {
        return metrics(style, size).ascent() / unit_;
    }
    double descent(TextStyle style, double size = 1.0) const {
        return metrics(style, size).descent() / unit_;
    }
    double lineHeight(TextStyle style, double size = 1.0) const {
        return ascent(style, size) + descent(style, size);
    }
    double advance(TextStyle style, std::string_view text) const {
        return metrics(style).horizontalAdvance(QString::fromUtf8(text)) / unit_ + measuringSlack;
    }

    // The share of its size at which a text fits between left and right.
    double sizeFor(TextStyle style, std::string_view source, double left, double right) const {
        return sizeToFit(source, font(style), device_, placeOf(style, 1.0, left, right, 0).width());
    }
    // A text on a baseline between left and right (in points), smaller where
    // it does not fit at its size.
    void text(TextStyle style, std::string_view source, double left, double right, double baseline,
              Qt::Alignment alignment = Qt::AlignLeft) {
        const double size = sizeFor(style, source, left, right);
        const QRectF place = placeOf(style, size, left, right, baseline);
        keep(style, size, source, place,
             fittedText(source, font(style, size), device_, place.width()), alignment);
    }
    // A text in lines one under the other, the first on the baseline, as many
    // as it takes up to the bottom (in points) and the most given; smaller
    // where it does not fit so.
    void lines(TextStyle style, std::string_view source, double left, double right, double baseline,
               double bottom, int most) {
        const double width = placeOf(style, 1.0, left, right, baseline).width();
        double size = 1.0;
        QStringList shown;
        for (;; size = std::max(leastTextSize, size - linesSizeStep)) {
            const double height = lineHeight(style, size);
            const int fit = static_cast<int>((bottom - baseline + ascent(style, size)) / height);
            shown = wrappedText(source, font(style, size), device_, width, std::min(most, fit));
            if (size <= leastTextSize || !shortened(shown, source))
                break;
        }
        for (const QString& line : shown) {
            keep(style, size, source, placeOf(style, size, left, right, baseline), line,
                 Qt::AlignLeft);
            baseline += lineHeight(style, size);
        }
    }
    void box(double left, double top, double width, double height) {
        layout_.boxes.push_back(
            {QRectF(at(left, top), at(left + width, top + height)), px(frameWidth)});
    }
    void line(double left, double right, double y, double width = writingLineWidth) {
        layout_.lines.push_back({QLineF(at(left, y), at(right, y)), px(width)});
    }

private:
    QRectF placeOf(TextStyle style, double size, double left, double right, double baseline) const {
        right = std::max(left, right); // an area too small leaves no room rather than less
        return {at(left, baseline - ascent(style, size)),
                at(right, baseline + descent(style, size))};
    }
    void keep(TextStyle style, double size, std::string_view source, const QRectF& place,
              QString shown, Qt::Alignment alignment) {
        const bool rightToLeft = shown.isRightToLeft();
        layout_.texts.push_back({place, std::move(shown), size, source, style, alignment,
                                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight});
    }

    const QPaintDevice& device_;
    QPointF origin_;
    double unit_; // device units per point
    double scale_;
    RecordLayout& layout_;
};

// The header: the name large, over the player; the program, the record's
// title and the date smaller at the right; a rule under them all.
double headerHeight(const Builder& b) {
    using enum TextStyle;
    return b.lineHeight(Name) + headerLineGap + b.ascent(Value) +
           std::max(b.descent(Value), writingLineDrop) + headerRuleGap;
}

// A box's label at the top and its value on its writing line below, and the
// baseline of the value.
double valueBaselineIn(const Builder& b, double top) {
    using enum TextStyle;
    return top + padding + b.lineHeight(BoxLabel) + 6.0 + b.ascent(Value);
}

// The rolling method's line over the abilities, from its top to its writing
// line.
double methodLineHeight(const Builder& b) {
    using enum TextStyle;
    return b.ascent(DetailValue) + std::max(b.descent(DetailValue), writingLineDrop);
}

// The roll log's line at the foot, with the room around it; none without one.
double rollLogHeight(const Builder& b, const Record& record) {
    return record.rolls.empty() ? 0 : rollLogGap + b.lineHeight(TextStyle::Roll) + rollLogFoot;
}

// The least height of the hit point and gold boxes, with room for their rolls.
double rolledBoxHeight(const Builder& b) {
    return valueBaselineIn(b, 0) + writingLineDrop + rollGap +
           leastRollLines * b.lineHeight(TextStyle::Roll) + padding;
}

double savingThrowsHead(const Builder& b) {
    return padding + b.lineHeight(TextStyle::AbilityName) + 4.0;
}

// The band at the foot: the saving throws beside hit points and gold.
double leastBandHeight(const Builder& b, const Rhythm& rhythm) {
    return std::max(savingThrowsHead(b) + savingThrowRows * rhythm.detailRow + padding,
                    2 * rolledBoxHeight(b) + rhythm.gap);
}

// The first level's numbers in a column, and the thieving skills in two
// beside them: as many rows as the numbers, the maximum level first.
constexpr std::size_t firstLevelRows = 5;
constexpr std::size_t skillsPerColumn = 4;

double firstLevelBoxHeight(const Rhythm& rhythm) {
    return padding + static_cast<double>(firstLevelRows) * rhythm.detailRow + padding;
}

// The height of the whole record in points at full size, the band at the
// foot at its least.
double recordHeight(const Builder& b, const Rhythm& rhythm, const Record& record) {
    double height =
        headerHeight(b) + rhythm.gap + rhythm.choiceHeight + rhythm.gap + methodLineHeight(b);
    std::span<const RecordAbility> rest(record.abilities);
    for (const std::size_t count : abilitiesPerRow) {
        const auto row = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(row.size());
        height += rhythm.gap + abilityBoxHeight(rhythm, detailsInRow(row));
    }
    height += rhythm.gap + firstLevelBoxHeight(rhythm);
    return height + rhythm.gap + leastBandHeight(b, rhythm) + rollLogHeight(b, record);
}

// "Race" or "Hit Points" at the top, the value on its writing line below,
// the mark of an accepted choice at the top right and a roll under the line.
void valueBox(Builder& b, double left, double top, double width, double height,
              std::string_view label, std::string_view value, bool accepted = false,
              std::string_view roll = {}) {
    using enum TextStyle;
    b.box(left, top, width, height);
    const double inner = left + padding;
    const double right = left + width - padding;
    const double labelBaseline = top + padding + b.ascent(BoxLabel);
    double labelRight = right;
    if (accepted) {
        const double markWidth = b.advance(Mark, acceptedMark);
        const double markLeft = right - markWidth - 2 * markPadding;
        b.box(markLeft, labelBaseline - b.ascent(Mark) - markPadding, right - markLeft,
              b.lineHeight(Mark) + 2 * markPadding);
        b.text(Mark, acceptedMark, markLeft + markPadding, right - markPadding, labelBaseline);
        labelRight = markLeft - labelToValue;
    }
    b.text(BoxLabel, label, inner, labelRight, labelBaseline);
    const double valueBaseline = valueBaselineIn(b, top);
    b.text(Value, value, inner, right, valueBaseline);
    b.line(inner, right, valueBaseline + writingLineDrop);
    if (!roll.empty())
        b.lines(Roll, roll, inner, right,
                valueBaseline + writingLineDrop + rollGap + b.ascent(Roll), top + height - padding,
                mostRollLines);
}

// The widest label and the widest value of entries, in points at full size.
struct EntriesWidth {
    double label = 0;
    double value = 0;

    void take(const Builder& b, const RecordEntry& entry) {
        label = std::max(label, b.advance(TextStyle::DetailLabel, entry.label));
        value = std::max(value, b.advance(TextStyle::DetailValue, entry.text));
    }
    // A row of them: the label, then the value on a line at least long
    // enough to write one on.
    double row() const { return label + labelToValue + std::max(value, leastValueWidth); }
};

// The widest label and value of a derived value or a saving throw, so that
// every box puts its values in the same column.
EntriesWidth widestDetail(const Builder& b, const Record& record) {
    EntriesWidth widest;
    for (const RecordAbility& ability : record.abilities)
        for (const RecordEntry& detail : ability.details)
            widest.take(b, detail);
    for (const RecordEntry& save : record.savingThrows)
        widest.take(b, save);
    widest.take(b, record.thac0);
    return widest;
}

// Where the values of a box's rows start: after the widest label, unless the
// values would then get less room than the widest of them takes (at least a
// line to write on, at most their share of the box), and the labels are made
// smaller.
double valueColumn(double inner, double right, const EntriesWidth& widest) {
    const double valueRoom =
        std::min(std::max(widest.value, leastValueWidth), (right - inner) * leastValueShare);
    return std::min(inner + widest.label + labelToValue, right - valueRoom);
}

// A label and its value on its writing line, in a row of a box.
void detailRow(Builder& b, const Rhythm& rhythm, double inner, double valueLeft, double right,
               double rowTop, const RecordEntry& entry) {
    using enum TextStyle;
    const double baseline = rowTop + rhythm.detailRow - 6.0;
    b.text(DetailLabel, entry.label, inner, valueLeft - labelToValue, baseline);
    b.text(DetailValue, entry.text, valueLeft, right, baseline);
    b.line(valueLeft, right, baseline + writingLineDrop);
}

void abilityBox(Builder& b, const Rhythm& rhythm, double left, double top, double width,
                double height, const EntriesWidth& widest, const RecordAbility& ability) {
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

    const double valueLeft = valueColumn(inner, right, widest);
    double rowTop = top + rhythm.abilityHead;
    for (const RecordEntry& detail : ability.details) {
        detailRow(b, rhythm, inner, valueLeft, right, rowTop, detail);
        rowTop += rhythm.detailRow;
    }
}

// The five saving throws, then the racial bonus over its value, then THAC0.
void savingThrowsBox(Builder& b, const Rhythm& rhythm, double left, double top, double width,
                     double height, const EntriesWidth& widest, const Record& record) {
    using enum TextStyle;
    b.box(left, top, width, height);
    const double inner = left + padding;
    const double right = left + width - padding;
    b.text(AbilityName, savingThrowsTitle, inner, right, top + padding + b.ascent(AbilityName));

    const double valueLeft = valueColumn(inner, right, widest);
    double rowTop = top + savingThrowsHead(b);
    for (const RecordEntry& save : record.savingThrows) {
        detailRow(b, rhythm, inner, valueLeft, right, rowTop, save);
        rowTop += rhythm.detailRow;
    }
    double baseline = rowTop + rhythm.detailRow - 6.0;
    b.text(DetailLabel, record.racialBonus.label, inner, right, baseline);
    baseline += rhythm.detailRow;
    b.text(DetailValue, record.racialBonus.text, inner, right, baseline);
    b.line(inner, right, baseline + writingLineDrop);
    rowTop += 2 * rhythm.detailRow;
    detailRow(b, rhythm, inner, valueLeft, right, rowTop, record.thac0);
}

// The widths of the first level box's three columns: a third each where
// that gives every column the room its labels and values take ("Nonweapon
// proficiency slots", "unlimited"); else each that room, and what is left
// shared towards a third each; all narrower alike where even that is more
// than there is.
std::array<double, 3> firstLevelColumns(double room, double numbers, double skills) {
    const double third = room / 3;
    if (skills <= 0) // the first column alone
        return {std::min(std::max(numbers, third), room), 0, 0};
    const std::array<double, 3> least{numbers, skills, skills};
    const std::array<double, 3> wanted{std::max(numbers, third), std::max(skills, third),
                                       std::max(skills, third)};
    const double leastTotal = least[0] + least[1] + least[2];
    const double wantedTotal = wanted[0] + wanted[1] + wanted[2];
    std::array<double, 3> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = leastTotal >= room ? room * least[i] / leastTotal
                                       : least[i] + (wanted[i] - least[i]) * (room - leastTotal) /
                                                        (wantedTotal - leastTotal);
    return widths;
}

// The maximum level, armour class, movement and slots in the first column;
// the class's thieving skills, if any, in the other two.
void firstLevelBox(Builder& b, const Rhythm& rhythm, double left, double top, double width,
                   const Record& record) {
    using enum TextStyle;
    b.box(left, top, width, firstLevelBoxHeight(rhythm));
    const double columnGap = 2 * padding;
    EntriesWidth numbers;
    numbers.take(b, record.maximumLevel);
    for (const RecordEntry& number : record.firstLevel)
        numbers.take(b, number);
    EntriesWidth skills;
    for (const RecordEntry& skill : record.skills)
        skills.take(b, skill);
    const std::array<double, 3> columns =
        firstLevelColumns(width - 2 * padding - 2 * columnGap, numbers.row(),
                          record.skills.empty() ? 0 : skills.row());
    const auto place = [&](std::size_t columnIndex, std::size_t row, const RecordEntry& entry,
                           const EntriesWidth& widest) {
        double inner = left + padding;
        for (std::size_t before = 0; before < columnIndex; ++before)
            inner += columns[before] + columnGap;
        const double right = inner + columns[columnIndex];
        detailRow(b, rhythm, inner, valueColumn(inner, right, widest), right,
                  top + padding + static_cast<double>(row) * rhythm.detailRow, entry);
    };
    place(0, 0, record.maximumLevel, numbers);
    for (std::size_t i = 0; i < record.firstLevel.size(); ++i)
        place(0, i + 1, record.firstLevel[i], numbers);
    if (record.skills.empty())
        return;
    // The title over the skills, as the saving throws have theirs.
    const double titleLeft = left + padding + columns[0] + columnGap;
    b.text(DetailLabel, thievingSkillsTitle, titleLeft, left + width - padding,
           top + padding + rhythm.detailRow - 6.0);
    for (std::size_t i = 0; i < record.skills.size(); ++i)
        place(1 + i / skillsPerColumn, 1 + i % skillsPerColumn, record.skills[i], skills);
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
    return QFontMetricsF(font, &device).elidedText(oneLine(text), Qt::ElideRight, width);
}

double sizeToFit(std::string_view text, const QFont& font, const QPaintDevice& device,
                 double width) {
    const double wanted = QFontMetricsF(font, &device).horizontalAdvance(oneLine(text));
    if (wanted <= width)
        return 1.0;
    // Widths grow in step with the size (no hinting), but not to the last
    // hair: a little under the share, so that the smaller text fits.
    double size = std::max(leastTextSize, width / wanted * (1 - fitSlack));
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * size);
    while (size > leastTextSize &&
           QFontMetricsF(smaller, &device).horizontalAdvance(oneLine(text)) > width) {
        size = std::max(leastTextSize, size - fitSlack);
        smaller.setPointSizeF(font.pointSizeF() * size);
    }
    return size;
}

QStringList wrappedText(std::string_view text, const QFont& font, const QPaintDevice& device,
                        double width, int mostLines) {
    const QString whole = oneLine(text);
    QStringList lines;
    if (mostLines < 1)
        return lines;
    QTextLayout layout(whole, font, &device);
    QTextOption option;
    // A word longer than the line is broken rather than left to run over it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype rest = 0;
    while (lines.size() + 1 < mostLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The spaces a line breaks after take no room on the page.
        QString shown = whole.mid(line.textStart(), line.textLength());
        while (shown.endsWith(u' '))
            shown.chop(1);
        lines.append(shown);
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (rest < whole.size())
        lines.append(
            QFontMetricsF(font, &device).elidedText(whole.mid(rest), Qt::ElideRight, width));
    return lines;
}

RecordLayout layOutRecord(const Record& record, const QRectF& area, const QPaintDevice& device) {
    using enum TextStyle;
    RecordLayout layout;
    const double pointsPerUnit = 72.0 / device.logicalDpiY();
    const double areaWidth = area.width() * pointsPerUnit;
    const double areaHeight = area.height() * pointsPerUnit;
    // Measured at full size, the record's heights hold at any.
    RecordLayout measured;
    const Builder fullSize(device, area, 1.0, measured);
    const double fullHeight = recordHeight(fullSize, Rhythm(), record);
    layout.scale = std::min({1.0, areaWidth / fullWidth, areaHeight / fullHeight});
    Builder b(device, area, layout.scale, layout);
    // From here on in points at full size; the builder scales.
    // A hair narrower, so that the right edge scaled back stays inside the
    // area however the division rounds.
    const double width = areaWidth / layout.scale * (1 - 1e-12);
    const double height = areaHeight / layout.scale;
    // Every measure that spreads grows in step with the spread.
    const double mostSpreadHeight = recordHeight(b, Rhythm().spread(mostSpread), record);
    const double spare = (height - wantedRoom - fullHeight) / (mostSpreadHeight - fullHeight);
    const Rhythm rhythm = Rhythm().spread(1.0 + (mostSpread - 1.0) * std::clamp(spare, 0.0, 1.0));
    const double halfWidth = (width - rhythm.gap) / 2;

    // The name large, or a line to write it on; the program and the title at
    // the right.
    const double nameBaseline = b.ascent(Name);
    const double titleLeft = width - b.advance(Subtitle, recordTitle);
    const double programLeft = titleLeft - programGap - b.advance(Program, recordProgram);
    b.text(Subtitle, recordTitle, titleLeft, width, nameBaseline);
    b.text(Program, recordProgram, programLeft, titleLeft - programGap, nameBaseline);
    const bool named = !record.name.text.empty();
    const double nameRight = programLeft - rhythm.gap;
    const double playerBaseline = nameBaseline + b.descent(Name) + headerLineGap + b.ascent(Value);
    double labelWidth = b.advance(BoxLabel, record.player.label);
    if (named) {
        b.text(Name, record.name.text, 0, nameRight, nameBaseline);
    } else {
        labelWidth = std::max(labelWidth, b.advance(BoxLabel, record.name.label));
        b.text(BoxLabel, record.name.label, 0, labelWidth, nameBaseline);
        // As long as the player's line, under it.
        b.text(Name, record.name.text, labelWidth + labelToValue, halfWidth, nameBaseline);
        b.line(labelWidth + labelToValue, halfWidth, nameBaseline + writingLineDrop);
    }
    b.text(BoxLabel, record.player.label, 0, labelWidth, playerBaseline);
    b.text(Value, record.player.text, labelWidth + labelToValue, halfWidth, playerBaseline);
    b.line(labelWidth + labelToValue, halfWidth, playerBaseline + writingLineDrop);
    b.text(Date, record.date, halfWidth + rhythm.gap, width, playerBaseline,
           Qt::AlignRight | Qt::AlignAbsolute);
    const double ruleY =
        playerBaseline + std::max(b.descent(Value), writingLineDrop) + headerRuleGap;
    b.line(0, width, ruleY, headerRuleWidth);

    // Race, class, alignment and level in a row.
    double top = ruleY + rhythm.gap;
    const double shared = width - levelWidth - 3 * rhythm.gap;
    double left = 0;
    const auto nextWidth = [&](double boxWidth) {
        const double boxLeft = left;
        left += boxWidth + rhythm.gap;
        return boxLeft;
    };
    valueBox(b, nextWidth(shared * choiceShares[0]), top, shared * choiceShares[0],
             rhythm.choiceHeight, record.race.label, record.race.text, record.race.accepted);
    valueBox(b, nextWidth(shared * choiceShares[1]), top, shared * choiceShares[1],
             rhythm.choiceHeight, record.characterClass.label, record.characterClass.text,
             record.characterClass.accepted);
    valueBox(b, nextWidth(shared * choiceShares[2]), top, shared * choiceShares[2],
             rhythm.choiceHeight, record.alignment.label, record.alignment.text);
    valueBox(b, left, top, width - left, rhythm.choiceHeight, record.level.label,
             record.level.text);
    top += rhythm.choiceHeight;

    // The method the abilities were rolled by, on a line of its own over them,
    // as long as the page is wide: the longest of the methods' names needs
    // more than half of it. Its line starts with the header's where it can.
    top += rhythm.gap;
    const double methodBaseline = top + b.ascent(DetailValue);
    const double methodLeft =
        std::max(labelWidth, b.advance(BoxLabel, record.method.label)) + labelToValue;
    b.text(BoxLabel, record.method.label, 0, methodLeft - labelToValue, methodBaseline);
    b.text(DetailValue, record.method.text, methodLeft, width, methodBaseline);
    b.line(methodLeft, width, methodBaseline + writingLineDrop);
    top += methodLineHeight(b);

    const EntriesWidth detailWidth = widestDetail(b, record);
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
                       boxHeight, detailWidth, row[i]);
        top += boxHeight;
    }

    top += rhythm.gap;
    firstLevelBox(b, rhythm, 0, top, width, record);
    top += firstLevelBoxHeight(rhythm);

    // The saving throws beside hit points and gold, one over the other, down
    // to the foot of the page or to the roll log's line there.
    top += rhythm.gap;
    const double bandHeight =
        std::max(leastBandHeight(b, rhythm), height - top - rollLogHeight(b, record));
    savingThrowsBox(b, rhythm, 0, top, halfWidth, bandHeight, detailWidth, record);
    const double rolledHeight = (bandHeight - rhythm.gap) / 2;
    const double rolledLeft = halfWidth + rhythm.gap;
    valueBox(b, rolledLeft, top, halfWidth, rolledHeight, record.hitPoints.label,
             record.hitPoints.text, false, record.hitPointRoll);
    valueBox(b, rolledLeft, top + rolledHeight + rhythm.gap, halfWidth, rolledHeight,
             record.gold.label, record.gold.text, false, record.goldRoll);

    // The roll log in a line under it all, small, as a note on the rolls.
    if (!record.rolls.empty()) {
        const double rollLogLeft = b.advance(BoxLabel, rollLogLabel) + labelToValue;
        // At the foot, however much smaller the line is made to fit.
        const double rollsSize = b.sizeFor(Roll, record.rolls, rollLogLeft, width);
        const double rollLogBaseline =
            height - rollLogFoot - std::max(b.descent(Roll, rollsSize), b.descent(BoxLabel));
        b.text(BoxLabel, rollLogLabel, 0, rollLogLeft - labelToValue, rollLogBaseline);
        b.text(Roll, record.rolls, rollLogLeft, width, rollLogBaseline);
    }
    return layout;
}

} // namespace quillmere
