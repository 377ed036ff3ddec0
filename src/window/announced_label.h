// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;

namespace quillmere {

// Shows the text in the label, and gives a screen reader the news as the
// label's new name ("caption: text", or the text alone), once: the name is
// set only when it changes.
void showAnnounced(QLabel& label, const QString& caption, const QString& text);

} // namespace quillmere
