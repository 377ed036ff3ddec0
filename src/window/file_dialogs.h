// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace quillmere {

// What the window asks the user about files and printing. On the screen these
// are Qt's file, print and message dialogs; a test scripts the answers instead.
class FileDialogs {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~FileDialogs() = default;
    // The file to open or save to; empty when the user cancels.
    virtual QString openPath(QWidget* parent, const QString& folder) = 0;
    virtual QString savePath(QWidget* parent, const QString& suggestion) = 0;
    // The PDF file to export the record to; empty when the user cancels.
    virtual QString pdfPath(QWidget* parent, const QString& suggestion) = 0;
    // Sets up the printer with the user (the print dialog); false when cancelled.
    virtual bool preparePrinter(QWidget* parent, QPrinter& printer) = 0;
    // What to do with the unsaved changes of the sheet in the named file.
    virtual Unsaved askToSave(QWidget* parent, const QString& fileName) = 0;
    // A problem with a file, told in a modal box that returns once dismissed.
    virtual void tell(QWidget* parent, const QString& text) = 0;

protected:
    FileDialogs() = default;
    FileDialogs(const FileDialogs&) = default;
    FileDialogs& operator=(const FileDialogs&) = default;
};

class ScreenFileDialogs final : public FileDialogs {
public:
    QString openPath(QWidget* parent, const QString& folder) override;
    QString savePath(QWidget* parent, const QString& suggestion) override;
    QString pdfPath(QWidget* parent, const QString& suggestion) override;
    bool preparePrinter(QWidget* parent, QPrinter& printer) override;
    Unsaved askToSave(QWidget* parent, const QString& fileName) override;
    void tell(QWidget* parent, const QString& text) override;
};

} // namespace quillmere
