// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/file_dialogs.h"

#include <QList>
#include <QPrinter>
#include <QStringList>
#include <functional>

// Answers the window's questions about files and printing from a script, and
// records what was asked ("open FOLDER", "save SUGGESTION", "pdf SUGGESTION",
// "print", "unsaved NAME") and told.
class ScriptedFileDialogs final : public quillmere::FileDialogs {
public:
    QStringList paths;      // the answers to open and save questions, in turn; none: cancel
    QList<Unsaved> answers; // the answers about unsaved changes, in turn; none: cancel
    QStringList asked;
    QStringList told;
    std::function<void()> onTell; // runs while a told problem would be on the screen

    QString openPath(QWidget*, const QString& folder) override {
        asked.append(QStringLiteral("open ") + folder);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString savePath(QWidget*, const QString& suggestion) override {
        asked.append(QStringLiteral("save ") + suggestion);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString pdfPath(QWidget*, const QString& suggestion) override {
        asked.append(QStringLiteral("pdf ") + suggestion);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    // Prints to the next scripted path, as a PDF printer does; none: cancel.
    bool preparePrinter(QWidget*, QPrinter& printer) override {
        asked.append(QStringLiteral("print"));
        if (paths.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(paths.takeFirst());
        return true;
    }
    Unsaved askToSave(QWidget*, const QString& fileName) override {
        asked.append(QStringLiteral("unsaved ") + fileName);
        return answers.isEmpty() ? Unsaved::Cancel : answers.takeFirst();
    }
    void tell(QWidget*, const QString& text) override {
        told.append(text);
        if (onTell)
            onTell();
    }
};
