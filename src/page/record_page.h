// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/problem.h"
#include "record/record.h"

#include <QPageSize>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace quillmere {

struct RecordLayout;

// The record on one page, black on white, in Liberation Sans and Serif: the
// same page in a PDF, a print preview and on paper.

// The margin kept on every side; a printer's own larger margins stay.
inline constexpr double recordMarginMillimetres = 15.0;

// Paints what a layout placed, each text in its font and place.
void paintLayout(QPainter& painter, const RecordLayout& layout);

// Paints the record in the area, the page inside its margins, in the
// painter's units. Text stays text (selectable in a PDF).
void paintRecord(QPainter& painter, const QRectF& area, const Record& record);

// Paints the record on the device's current page, with at least the margins
// above. For a QPrinter (Print, Print Preview) or a QPdfWriter.
Failure printRecord(QPagedPaintDevice& device, const Record& record);

// Writes the record as a one-page PDF. The file is replaced whole or not at
// all.
Failure exportRecordPdf(const Record& record, const QString& path, const QPageSize& pageSize);

} // namespace quillmere
