// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/status_line.h"

#include <QStatusBar>

namespace quillmere {

StatusLine::StatusLine(QStatusBar& bar) : QLabel(&bar) {
    setObjectName(QStringLiteral("statusLine"));
    setTextFormat(Qt::PlainText);
    setIndent(6); // in line with the sheet's own margin
    bar.addWidget(this, 1);
    bar.setSizeGripEnabled(false);
}

void StatusLine::say(const QString& sentence) {
    setText(sentence);
    setToolTip(sentence);
}

} // namespace quillmere
