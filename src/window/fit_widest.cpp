// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fit_widest.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace quillmere {

void fitWidest(QComboBox& picker, const QStringList& texts) {
    picker.ensurePolished(); // in the font and style it is shown in
    const QFontMetrics metrics = picker.fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    picker.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker.setMinimumWidth(picker.style()
                               ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                  QSize(widest, metrics.height()), &picker)
                               .width());
}

} // namespace quillmere
