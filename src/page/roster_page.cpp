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

// Each column's share of the page's width: room for "Fighter/Mage/Thief"
// and "Chaotic Neutral", and for two or three digits.
constexpr std::array<double, rosterColumns.size()> columnShares{
    10, 6.5, 11, 9, 3, 3, 4.6, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.6, 3.2, 3.6, 4, 3.6};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

void paintRoster(QPainter& painter, const QRectF& area, const Roster& roster) {
    painter.save();
    painter.setPen(Qt::black);
    const QFont heading = recordFont(TextStyle::Name, 0.6);
    const QFont note = recordFont(TextStyle::DetailValue, 1.0);
    const QFont label = recordFont(TextStyle::DetailLabel, 1.0);
    const QFont cell = recordFont(TextStyle::Value, 0.7);
    double y = area.top();
    const auto line = [&](const QFont& font, const QString& words) {
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(QRectF(area.left(), y, area.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         metrics.elidedText(words, Qt::ElideRight, area.width()));
        y += metrics.height() * 1.3;
    };
    line(heading, text(roster.heading));
    for (const std::string& words : roster.notes)
        line(note, text(words));
    y += QFontMetricsF(note, painter.device()).height() * 0.5;

    const double total = std::accumulate(columnShares.begin(), columnShares.end(), 0.0);
    const auto row = [&](const QFont& font, const auto& cells) {
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        const double height = metrics.height() * 1.5;
        double x = area.left();
        for (std::size_t column = 0; column < rosterColumns.size(); ++column) {
            const double width = area.width() * columnShares[column] / total;
            const QRectF place(x, y, width - metrics.averageCharWidth() * 0.5, height);
            painter.drawText(
                place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                metrics.elidedText(text(cells[column]), Qt::ElideRight, place.width()));
            x += width;
        }
        y += height;
        painter.setPen(QPen(Qt::black, metrics.lineWidth()));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    };
    std::array<std::string_view, rosterColumns.size()> headings;
    std::ranges::transform(rosterColumns, headings.begin(),
                           [](std::string_view words) { return translated("Roster", words); });
    row(label, headings);
    for (const auto& cells : roster.rows)
        row(cell, cells);
    painter.restore();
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
