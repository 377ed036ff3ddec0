// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/announced_label.h"

#include <QLabel>

namespace quillmere {

void showAnnounced(QLabel& label, const QString& caption, const QString& text) {
    label.setText(text);
    const QString name = caption.isEmpty() ? text : QStringLiteral("%1: %2").arg(caption, text);
    if (label.accessibleName() != name)
        label.setAccessibleName(name);
}

} // namespace quillmere
