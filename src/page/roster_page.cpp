// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/roster_page.h"

#include "io/save_whole.h"
#include "page/record_layout.h"
#include "page/record_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <numeric>

namespace quillmere {
namespace {

// The roster's styles are the record's, at these shares of their size.
constexpr double headingSize = 0.6;
constexpr double cellSize = 0.7;
constexpr double lineSpacing = 1.3; // of a heading's or note's line height
constexpr double rowSpacing = 1.5;  // of a row's line height
constexpr int mostHeadingLines = 3; // a heading or note longer still ends in "…"

// Places texts on the roster's page, each where it fits and as large as it
// fits, down to the smallest size a text is made.
class RosterBuilder {
public:
    RosterBuilder(const QPaintDevice& device, RecordLayout& layout)
        : device_(device), layout_(layout) {}

    QFontMetricsF metrics(TextStyle style, double size) const {
        return QFontMetricsF(recordFont(style, size), &device_);
    }
    double advance(TextStyle style, double size, std::string_view text) const {
        return metrics(style, size).horizontalAdvance(QString::fromUtf8(text));
    }

    // A text in lines across the width from the top; gives the height taken.
    double lines(TextStyle style, double size, std::string_view source, const QRectF& across) {
        const QFontMetricsF shape = metrics(style, size);
        double y = across.top();
        for (const QString& line : wrappedText(source, recordFont(style, size), device_,
                                               across.width(), mostHeadingLines)) {
            keep(style, size, source, QRectF(across.left(), y, across.width(), shape.height()),
                 line);
            y += shape.height() * lineSpacing;
        }
        return y - across.top();
    }
    // A text in one line in the place, vertically in its middle.
    void cell(TextStyle style, double size, std::string_view source, const QRectF& place) {
        const double fit =
            size * sizeToFit(source, recordFont(style, size), device_, place.width());
        const QFontMetricsF shape = metrics(style, fit);
        const QRectF line(place.left(), place.center().y() - shape.height() / 2, place.width(),
                          shape.height());
        keep(style, fit, source, line,
             fittedText(source, recordFont(style, fit), device_, place.width()));
    }
    void rule(double left, double right, double y, double penWidth) {
        layout_.lines.push_back({QLineF(left, y, right, y), penWidth});
    }

private:
    void keep(TextStyle style, double size, std::string_view source, const QRectF& place,
              QString shown) {
        const bool rightToLeft = shown.isRightToLeft();
        layout_.texts.push_back({place, std::move(shown), size, source, style, Qt::AlignLeft,
                                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight});
    }

    const QPaintDevice& device_;
    RecordLayout& layout_;
};

// Each column as wide as its widest text at the size given, with room after
// it; the room to spare shared in step with the widths.
std::array<double, rosterColumns.size()> columnWidths(const RosterBuilder& b, const Roster& roster,
                                                      double size, double width) {
    const double after = b.metrics(TextStyle::Value, size * cellSize).averageCharWidth();
    std::array<double, rosterColumns.size()> widths{};
    for (std::size_t column = 0; column < rosterColumns.size(); ++column) {
        widths[column] =
            b.advance(TextStyle::DetailLabel, size, translated("Roster", rosterColumns[column]));
        for (const auto& cells : roster.rows)
            widths[column] = std::max(widths[column],
                                      b.advance(TextStyle::Value, size * cellSize, cells[column]));
        widths[column] += after;
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (double& column : widths)
        column *= width / total;
    return widths;
}

// The share of the size at which every column's widest text fits the width
// with room after it, no less than the smallest a text is made.
double sizeForColumns(const RosterBuilder& b, const Roster& roster, double width) {
    const double natural = [&] {
        double total = 0;
        for (std::size_t column = 0; column < rosterColumns.size(); ++column) {
            double widest =
                b.advance(TextStyle::DetailLabel, 1.0, translated("Roster", rosterColumns[column]));
            for (const auto& cells : roster.rows)
                widest = std::max(widest, b.advance(TextStyle::Value, cellSize, cells[column]));
            total += widest;
        }
        return total + static_cast<double>(rosterColumns.size()) *
                           b.metrics(TextStyle::Value, cellSize).averageCharWidth();
    }();
    // A little under the share, as widths do not shrink quite in step.
    return std::clamp(width / natural * 0.98, leastTextSize, 1.0);
}

} // namespace

RecordLayout layOutRoster(const Roster& roster, const QRectF& area, const QPaintDevice& device) {
    using enum TextStyle;
    RecordLayout layout;
    RosterBuilder b(device, layout);
    double y = area.top();
    const auto across = [&] { return QRectF(area.left(), y, area.width(), area.bottom() - y); };
    y += b.lines(Name, headingSize, roster.heading, across());
    for (const std::string& note : roster.notes)
        y += b.lines(DetailValue, 1.0, note, across());
    y += b.metrics(DetailValue, 1.0).height() * 0.5;

    const double size = sizeForColumns(b, roster, area.width());
    const auto widths = columnWidths(b, roster, size, area.width());
    const auto row = [&](TextStyle style, double share, const auto& cells) {
        const QFontMetricsF shape = b.metrics(style, share);
        const double height = shape.height() * rowSpacing;
        const double after = b.metrics(Value, size * cellSize).averageCharWidth();
        double x = area.left();
        for (std::size_t column = 0; column < rosterColumns.size(); ++column) {
            b.cell(style, share, cells[column],
                   QRectF(x, y, std::max(0.0, widths[column] - after), height));
            x += widths[column];
        }
        y += height;
        b.rule(area.left(), area.right(), y, shape.lineWidth());
    };
    std::array<std::string_view, rosterColumns.size()> headings;
    std::ranges::transform(rosterColumns, headings.begin(),
                           [](std::string_view words) { return translated("Roster", words); });
    row(DetailLabel, size, headings);
    for (const auto& cells : roster.rows)
        row(Value, size * cellSize, cells);
    return layout;
}

void paintRoster(QPainter& painter, const QRectF& area, const Roster& roster) {
    paintLayout(painter, layOutRoster(roster, area, *painter.device()));
}

Failure exportPartyPdf(const Roster& roster, const std::vector<Record>& records,
                       const QString& path, const QPageSize& pageSize) {
    const Problem undrawable{
        QCoreApplication::translate("RecordPage", "the pages could not be drawn")};
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromUtf8(recordProgram));
        writer.setTitle(QCoreApplication::translate("RecordPage", "Party"));
        writer.setPageLayout(
            QPageLayout(pageSize, QPageLayout::Landscape,
                        QMarginsF(recordMarginMillimetres, recordMarginMillimetres,
                                  recordMarginMillimetres, recordMarginMillimetres),
                        QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return undrawable;
        paintRoster(painter, QRectF(0, 0, writer.width(), writer.height()), roster);
        for (const Record& record : records) {
            writer.setPageLayout(
                QPageLayout(pageSize, QPageLayout::Portrait,
                            QMarginsF(recordMarginMillimetres, recordMarginMillimetres,
                                      recordMarginMillimetres, recordMarginMillimetres),
                            QPageLayout::Millimeter));
            if (!writer.newPage())
                return undrawable;
            paintRecord(painter, QRectF(0, 0, writer.width(), writer.height()), record);
        }
        if (!painter.end())
            return undrawable;
    }
    return saveWhole(path, pdf);
}

} // namespace quillmere
