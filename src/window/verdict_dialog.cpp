// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/verdict_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace quillmere {

VerdictDialog::VerdictDialog(const Verdict& verdict, QWidget* parent)
    : QDialog(parent), verdict_(verdict), summary_(new QLabel(verdict.summary, this)),
      details_(new QPlainTextEdit(verdict.details, this)) {
    setWindowTitle(verdict.title);
    setSizeGripEnabled(true);

    auto* sign = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    sign->setPixmap(style()
                        ->standardIcon(verdict.good ? QStyle::SP_MessageBoxInformation
                                                    : QStyle::SP_MessageBoxWarning)
                        .pixmap(side, side));
    sign->setAccessibleName(verdict.good ? tr("Holds") : tr("Does not hold"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(sign, 0, Qt::AlignTop);
    top->addWidget(summary_, 1);

    // The details keep their lines: a file's name over its differences.
    details_->setReadOnly(true);
    details_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    details_->setAccessibleName(tr("Details"));
    details_->setVisible(!verdict.details.isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copyButton = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copyButton->setToolTip(tr("Copy the whole verdict to the clipboard"));
    connect(copyButton, &QPushButton::clicked, this, &VerdictDialog::copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(details_, 1);
    layout->addWidget(buttons);

    // Room for a few dozen lines of the details where the screen has it,
    // never more than the screen's available height.
    const QFontMetrics metrics(details_->font());
    QSize wanted(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 24);
    if (verdict.details.isEmpty())
        wanted.setHeight(0);
    wanted = wanted.expandedTo(sizeHint());
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        setMaximumSize(screen->availableGeometry().size());
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
}

QString VerdictDialog::summaryShown() const {
    return summary_->text();
}

QString VerdictDialog::detailsShown() const {
    return details_->toPlainText();
}

void VerdictDialog::copy() {
    QGuiApplication::clipboard()->setText(verdict_.text());
}

} // namespace quillmere
