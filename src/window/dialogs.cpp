// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dialogs.h"

#include "file/sheet_file.h"
#include "window/arrange_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace quillmere {
namespace {

struct FileKind {
    const char* name;   // "Quillmere characters"
    const char* suffix; // "quillmere"
};

constexpr FileKind characters{"Quillmere characters", sheetFileSuffix};
constexpr FileKind pdfs{"PDF documents", "pdf"};

QString askForPath(QWidget* parent, const QString& title, const QString& start,
                   QFileDialog::AcceptMode mode, FileKind kind) {
    QFileDialog dialog(parent, title, start);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("%1 (*.%2)").arg(QLatin1String(kind.name), QLatin1String(kind.suffix)),
         QStringLiteral("All files (*)")});
    // A name typed without its extension still makes a file of its kind.
    dialog.setDefaultSuffix(QLatin1String(kind.suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ScreenDialogs::openPath(QWidget* parent, const QString& folder) {
    return askForPath(parent, QStringLiteral("Open Character"), folder, QFileDialog::AcceptOpen,
                      characters);
}

QString ScreenDialogs::savePath(QWidget* parent, const QString& suggestion) {
    return askForPath(parent, QStringLiteral("Save Character"), suggestion, QFileDialog::AcceptSave,
                      characters);
}

QString ScreenDialogs::pdfPath(QWidget* parent, const QString& suggestion) {
    return askForPath(parent, QStringLiteral("Export as PDF"), suggestion, QFileDialog::AcceptSave,
                      pdfs);
}

bool ScreenDialogs::preparePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Dialogs::Unsaved ScreenDialogs::askToSave(QWidget* parent, const QString& fileName) {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Quillmere"),
        QStringLiteral("The character in “%1” has changes that are not saved.").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(QStringLiteral("Do you want to save them?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Unsaved::Save;
    case QMessageBox::Discard:
        return Unsaved::Discard;
    default:
        return Unsaved::Cancel;
    }
}

void ScreenDialogs::tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmere"), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<Arrangement> ScreenDialogs::arrange(QWidget* parent, const AbilityRoll& roll) {
    ArrangeDialog dialog(roll, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.arrangement();
}

} // namespace quillmere
