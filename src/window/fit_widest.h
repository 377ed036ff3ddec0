// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QComboBox;

namespace quillmere {

// Makes a list as wide as the widest of the texts it can show closed,
// whatever it shows now, so that rows of lists stay lined up and still while
// their entries change. Its popup widens itself for longer entries.
void fitWidest(QComboBox& picker, const QStringList& texts);

} // namespace quillmere
