// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_font.h"

#include <QStringList>

namespace quillmere {

QFont sheetFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace quillmere
