// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QLineEdit;
class QWidget;

namespace quillmere {

// The mark on a box or picker whose text the rules refuse or no longer
// follow: a warning sign in its box where there is room for one, the reason
// as its tooltip and as the description a screen reader gives, and a
// reddened box. The text itself is
// the player's and stays. Taken off, the control has its own tooltip,
// description and colours again.
class FieldMark {
public:
    // control is what the user sees and a screen reader names (a picker, or
    // the box itself); box is where the sign goes.
    FieldMark(QWidget& control, QLineEdit& box);

    // Marks the control with the reason; an empty reason takes the mark off.
    void show(const QString& reason);
    bool isShown() const { return shown_; }

private:
    QWidget& control_;
    QLineEdit& box_;
    QAction* sign_ = nullptr; // made the first time the control is marked
    QString ownTip_;
    QString ownDescription_;
    bool shown_ = false;
};

} // namespace quillmere
