// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/record_page.h"

#include "io/save_whole.h"
#include "page/record_layout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace quillmere {

void paintLayout(QPainter& painter, const RecordLayout& layout) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const PlacedBox& box : layout.boxes) {
        painter.setPen(QPen(Qt::black, box.penWidth));
        painter.drawRect(box.rect);
    }
    for (const PlacedLine& line : layout.lines) {
        painter.setPen(QPen(Qt::black, line.penWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line.line);
    }
    painter.setPen(Qt::black);
    for (const PlacedText& text : layout.texts) {
        painter.setFont(recordFont(text.style, layout.scale * text.size));
        painter.setLayoutDirection(text.direction);
        // Not clipped: a fallback font taller than the place must not lose
        // the tops of its letters; the width is kept by shortening.
        painter.drawText(text.place,
                         static_cast<int>(text.alignment) | Qt::AlignTop | Qt::TextSingleLine |
                             Qt::TextDontClip,
                         text.shown);
    }
    painter.restore();
}

void paintRecord(QPainter& painter, const QRectF& area, const Record& record) {
    paintLayout(painter, layOutRecord(record, area, *painter.device()));
}

Failure printRecord(QPagedPaintDevice& device, const Record& record) {
    const QMarginsF chosen = device.pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](qreal margin) { return std::max(margin, recordMarginMillimetres); };
    device.setPageMargins(QMarginsF(atLeast(chosen.left()), atLeast(chosen.top()),
                                    atLeast(chosen.right()), atLeast(chosen.bottom())),
                          QPageLayout::Millimeter);
    const Problem undrawable{
        QCoreApplication::translate("RecordPage", "the page could not be drawn")};
    QPainter painter;
    if (!painter.begin(&device))
        return undrawable;
    // The painter's origin is the corner of the page inside its margins.
    paintRecord(painter, QRectF(0, 0, device.width(), device.height()), record);
    if (!painter.end())
        return undrawable;
    return std::nullopt;
}

Failure exportRecordPdf(const Record& record, const QString& path, const QPageSize& pageSize) {
    // Made in memory first: the writer does not report a failed write, so the
    // file is written here, where each write can be checked.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF());
        writer.setCreator(QString::fromUtf8(recordProgram));
        writer.setTitle(QString::fromUtf8(std::string_view(recordTitle)));
        if (auto failure = printRecord(writer, record))
            return failure;
    }
    return saveWhole(path, pdf);
}

} // namespace quillmere
