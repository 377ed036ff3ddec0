// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/field_mark.h"

#include <QAction>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <utility>

namespace quillmere {

FieldMark::FieldMark(QWidget& control, QLineEdit& box) : control_(control), box_(box) {}

void FieldMark::show(const QString& reason) {
    if (reason.isEmpty()) {
        if (shown_) {
            shown_ = false;
            if (sign_)
                sign_->setVisible(false);
            control_.setToolTip(ownTip_);
            control_.setAccessibleDescription(ownDescription_);
            control_.setPalette(QPalette()); // the sheet's own again
        }
        return;
    }
    // A box too narrow for the sign and a number beside it (the points, the
    // hit points) is marked without one: its number stays in sight.
    const int sign = control_.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box_);
    if (!sign_ && box_.width() >= 3 * sign)
        sign_ = box_.addAction(control_.style()->standardIcon(QStyle::SP_MessageBoxWarning),
                               QLineEdit::LeadingPosition);
    if (!shown_) {
        ownTip_ = control_.toolTip();
        ownDescription_ = control_.accessibleDescription();
    }
    // The reason changes with the choices (a ranger's is not a paladin's).
    if (sign_)
        sign_->setToolTip(reason);
    control_.setToolTip(reason);
    control_.setAccessibleDescription(reason);
    if (std::exchange(shown_, true))
        return;
    if (sign_)
        sign_->setVisible(true);
    QPalette warned = control_.palette();
    const QColor base = warned.color(QPalette::Base);
    // A quarter of the way to red, light or dark as the box was.
    warned.setColor(QPalette::Base,
                    QColor((base.red() * 3 + 255) / 4, base.green() * 3 / 4, base.blue() * 3 / 4));
    control_.setPalette(warned);
}

} // namespace quillmere
