// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet/sheet.h"

#include <QLabel>

class QStatusBar;

namespace quillmere {

class CharacterSession;

// The status bar's lasting part while the table plays with a code: that one
// is in force, and for which player's name its dice are made. Hidden while
// the dice roll with the clock.
class TableCodeLabel final : public QLabel {
    Q_OBJECT

public:
    TableCodeLabel(CharacterSession& session, QStatusBar& bar);
    ~TableCodeLabel() override;

    // Shows the code and the player as they stand now.
    void refresh();

private:
    CharacterSession& session_;
    Sheet::ListenerId listenerId_ = 0;
};

} // namespace quillmere
