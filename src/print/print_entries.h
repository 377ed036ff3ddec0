// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrinter;
class QString;
class QWidget;

namespace quillmere {

struct Record;

// The record's page (its layout, the PDF, printing) lives in a plugin of its
// own, which brings Qt Print Support with it, so that the program starts
// without either; the window loads it the first time the user exports or
// prints. These are the plugin's entries, by name.

// Sets up the printer with the user (or a test's script); false when cancelled.
using PrinterSetUp = std::function<bool(QWidget* parent, QPrinter& printer)>;

enum class PrintResult : int { Printed, Cancelled, Failed };

extern "C" {
// Prints the record on one page once setUp has set the printer up.
using PrintRecordEntry = PrintResult (*)(QWidget* parent, const Record& record,
                                         const PrinterSetUp& setUp);
// Shows the record's page in a print preview, from which it can be printed.
using PreviewRecordEntry = void (*)(QWidget* parent, const Record& record);
// The print dialog: the screen's way of setting up a printer.
using AskForPrinterEntry = bool (*)(QWidget* parent, QPrinter& printer);
// Writes the record as a one-page PDF on the paper of the user's locale;
// false, and why in problem, when the file cannot be written.
using ExportRecordEntry = bool (*)(const Record& record, const QString& path, QString& problem);
}

inline constexpr char printRecordEntry[] = "quillmerePrintRecord";
inline constexpr char previewRecordEntry[] = "quillmerePreviewRecord";
inline constexpr char askForPrinterEntry[] = "quillmereAskForPrinter";
inline constexpr char exportRecordEntry[] = "quillmereExportRecordPdf";

} // namespace quillmere
