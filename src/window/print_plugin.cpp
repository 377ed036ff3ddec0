// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/print_plugin.h"

#include <QCoreApplication>
#include <QDir>

namespace quillmere {

PrintPlugin& PrintPlugin::instance() {
    static PrintPlugin plugin;
    return plugin;
}

bool PrintPlugin::load() {
    problem_.clear(); // each use says its own
    if (print_)
        return true;
    const QString programFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(QUILLMERE_PLUGIN_DIR_FROM_PROGRAM)))};
    if (programFolder.startsWith(QStringLiteral(QUILLMERE_BUILD_DIR "/")))
        folders.prepend(QStringLiteral(QUILLMERE_BUILD_PLUGIN_DIR));
    for (const QString& folder : folders) {
        library_.setFileName(QDir(folder).filePath(QStringLiteral("quillmere-print")));
        if (!library_.load())
            continue;
        print_ = reinterpret_cast<PrintRecordEntry>(library_.resolve(printRecordEntry));
        preview_ = reinterpret_cast<PreviewRecordEntry>(library_.resolve(previewRecordEntry));
        askForPrinter_ = reinterpret_cast<AskForPrinterEntry>(library_.resolve(askForPrinterEntry));
        exportPdf_ = reinterpret_cast<ExportRecordEntry>(library_.resolve(exportRecordEntry));
        if (print_ && preview_ && askForPrinter_ && exportPdf_)
            return true;
        print_ = nullptr;
    }
    problem_ = QStringLiteral("its part for pages and printing (%1) could not be loaded: %2")
                   .arg(QDir::toNativeSeparators(library_.fileName()), library_.errorString());
    return false;
}

PrintResult PrintPlugin::print(QWidget* parent, const Record& record, const PrinterSetUp& setUp) {
    return load() ? print_(parent, record, setUp) : PrintResult::Failed;
}

bool PrintPlugin::preview(QWidget* parent, const Record& record) {
    if (!load())
        return false;
    preview_(parent, record);
    return true;
}

bool PrintPlugin::askForPrinter(QWidget* parent, QPrinter& printer) {
    return load() && askForPrinter_(parent, printer);
}

bool PrintPlugin::exportPdf(const Record& record, const QString& path) {
    return load() && exportPdf_(record, path, problem_);
}

} // namespace quillmere
