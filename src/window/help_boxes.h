// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

namespace quillmere {

// Help > Keyboard Shortcuts: every menu entry that has a key, with its key.
void showShortcuts(QMainWindow& window);
// Help > About Quillmere.
void showAbout(QMainWindow& window);

} // namespace quillmere
