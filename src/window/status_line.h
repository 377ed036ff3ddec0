// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QStatusBar;

namespace quillmere {

// The bottom line of the window: what the last step or edit did and why,
// until the next. A screen reader finds it in the status bar and hears each
// new sentence, which a label announces as its new name.
class StatusLine final : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QStatusBar& bar);

    // The whole sentence is its tip too: a long one is cut at the window's edge.
    void say(const QString& sentence);
};

} // namespace quillmere
