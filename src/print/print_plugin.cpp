// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin that puts the record on its page: as a PDF, and through Qt Print
// Support's printer, print dialog and print preview.
#include "page/page_size.h"
#include "page/record_page.h"
#include "print/print_entries.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <variant>

namespace {

// Laid out as finely as the PDF, on the paper of the user's locale.
void setUpForRecord(QPrinter& printer) {
    printer.setResolution(1200);
    printer.setPageSize(quillmere::defaultPageSize());
}

} // namespace

extern "C" {

Q_DECL_EXPORT quillmere::PrintResult quillmerePrintRecord(QWidget* parent,
                                                          const quillmere::Record& record,
                                                          const quillmere::PrinterSetUp& setUp) {
    using quillmere::PrintResult;
    QPrinter printer(QPrinter::HighResolution);
    setUpForRecord(printer);
    if (!setUp(parent, printer))
        return PrintResult::Cancelled;
    return quillmere::printRecord(printer, record) ? PrintResult::Printed : PrintResult::Failed;
}

Q_DECL_EXPORT void quillmerePreviewRecord(QWidget* parent, const quillmere::Record& record) {
    QPrinter printer(QPrinter::HighResolution);
    setUpForRecord(printer);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&record](QPrinter* target) { quillmere::printRecord(*target, record); });
    preview.exec();
}

Q_DECL_EXPORT bool quillmereAskForPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Q_DECL_EXPORT bool quillmereExportRecordPdf(const quillmere::Record& record, const QString& path,
                                            QString& problem) {
    const auto exported = quillmere::exportRecordPdf(record, path, quillmere::defaultPageSize());
    if (const auto* reason = std::get_if<QString>(&exported)) {
        problem = *reason;
        return false;
    }
    return true;
}

} // extern "C"
