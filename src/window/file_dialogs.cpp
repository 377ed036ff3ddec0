// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/file_dialogs.h"

#include "file/sheet_file.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace quillmere {
namespace {

QStringList nameFilters() {
    return {QStringLiteral("Quillmere characters (*.%1)").arg(QLatin1String(sheetFileSuffix)),
            QStringLiteral("All files (*)")};
}

QString askForPath(QWidget* parent, const QString& start, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent,
                       mode == QFileDialog::AcceptOpen ? QStringLiteral("Open Character")
                                                       : QStringLiteral("Save Character"),
                       start);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters());
    // A name typed without its extension still makes a file the program knows.
    dialog.setDefaultSuffix(QLatin1String(sheetFileSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ScreenFileDialogs::openPath(QWidget* parent, const QString& folder) {
    return askForPath(parent, folder, QFileDialog::AcceptOpen);
}

QString ScreenFileDialogs::savePath(QWidget* parent, const QString& suggestion) {
    return askForPath(parent, suggestion, QFileDialog::AcceptSave);
}

FileDialogs::Unsaved ScreenFileDialogs::askToSave(QWidget* parent, const QString& fileName) {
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

void ScreenFileDialogs::tell(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillmere"), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace quillmere
