// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/record_output.h"

#include "page/page_size.h"
#include "page/record_page.h"
#include "record/record.h"
#include "record/record_markdown.h"
#include "record/record_text.h"
#include "session/character_session.h"
#include "window/dialogs.h"
#include "window/file_names.h"
#include "window/text_mime_data.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quillmere {
namespace {

// The context the texts are translated in.
struct RecordOutputWords {
    Q_DECLARE_TR_FUNCTIONS(RecordOutput)
};

// A printer laid out as finely as the PDF, on the paper of the user's locale.
void setUpForRecord(QPrinter& printer) {
    printer.setResolution(1200);
    printer.setPageSize(defaultPageSize());
}

} // namespace

Record RecordOutput::record() const {
    return makeRecord(session_.sheet().texts(),
                      QLocale().toString(QDate::currentDate(), QLocale::LongFormat).toStdString(),
                      rollSummary(session_.rolls()));
}

QString RecordOutput::exportPdf() {
    const QString& sheetPath = session_.filePath();
    QString name = fileNameFor(session_.sheet().text(Field::PCName));
    if (name.isEmpty())
        name = sheetPath.isEmpty() ? RecordOutputWords::tr("Character")
                                   : QFileInfo(sheetPath).completeBaseName();
    const QString path = dialogs_.pdfPath(
        &window_, suggestedFolder(sheetPath).filePath(name + QStringLiteral(".pdf")));
    if (path.isEmpty())
        return {};
    if (const Failure failure = exportRecordPdf(record(), path, defaultPageSize())) {
        tellFailure(dialogs_, &window_, RecordOutputWords::tr("export “%1”").arg(fileNameOf(path)),
                    *failure);
        return {};
    }
    return RecordOutputWords::tr("Exported the record to “%1”.").arg(fileNameOf(path));
}

QString RecordOutput::print() {
    QPrinter printer(QPrinter::HighResolution);
    setUpForRecord(printer);
    if (!dialogs_.preparePrinter(&window_, printer))
        return {};
    if (const Failure failure = printRecord(printer, record())) {
        tellFailure(dialogs_, &window_, RecordOutputWords::tr("print the character"), *failure);
        return {};
    }
    return RecordOutputWords::tr("Sent the record to the printer.");
}

void RecordOutput::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    setUpForRecord(printer);
    QPrintPreviewDialog preview(&printer, &window_);
    const Record shown = record();
    // The preview draws the page anew whenever it is asked to; its own
    // failure would only show as an empty page in the preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&shown](QPrinter* target) { printRecord(*target, shown); });
    preview.exec();
}

QString RecordOutput::copyAsText() {
    QGuiApplication::clipboard()->setMimeData(new TextMimeData(recordText(record())));
    return RecordOutputWords::tr("Copied the record as text.");
}

QString RecordOutput::copyAsMarkdown() {
    QGuiApplication::clipboard()->setMimeData(new TextMimeData(recordMarkdown(record())));
    return RecordOutputWords::tr("Copied the record as Markdown.");
}

} // namespace quillmere
