// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_entries.h"

#include <QLibrary>
#include <QString>

namespace quillmere {

// The record's page, a plugin (print/) loaded the first time it is needed: found in
// its folder beside the installed program, or, for a program run from its
// build, where the build puts it. Nowhere else: no search path can slip
// another library in.
class PrintPlugin {
public:
    static PrintPlugin& instance();

    // Each says why in problem() when the plugin cannot be loaded.
    PrintResult print(QWidget* parent, const Record& record, const PrinterSetUp& setUp);
    bool preview(QWidget* parent, const Record& record);
    bool askForPrinter(QWidget* parent, QPrinter& printer);
    // False, and why in problem(), when the plugin cannot be loaded or the
    // file cannot be written.
    bool exportPdf(const Record& record, const QString& path);
    const QString& problem() const { return problem_; }

private:
    PrintPlugin() = default;
    bool load();

    QLibrary library_;
    PrintRecordEntry print_ = nullptr;
    PreviewRecordEntry preview_ = nullptr;
    AskForPrinterEntry askForPrinter_ = nullptr;
    ExportRecordEntry exportPdf_ = nullptr;
    QString problem_;
};

} // namespace quillmere
