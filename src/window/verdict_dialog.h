// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/verdict.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

namespace quillmere {

// A verdict shown: its summary first, beside a sign of good news or of a
// warning, then every part of it below, in a box that scrolls; the window
// may be resized and is never taller than the screen, and Copy puts all of
// it on the clipboard.
class VerdictDialog final : public QDialog {
    Q_OBJECT

public:
    explicit VerdictDialog(const Verdict& verdict, QWidget* parent = nullptr);

    QString summaryShown() const;
    QString detailsShown() const;

public slots:
    void copy();

private:
    Verdict verdict_;
    QLabel* summary_;
    QPlainTextEdit* details_;
};

} // namespace quillmere
