// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/message_box.h"

namespace quillmere {

// The steps' message box on the screen: a modal QMessageBox titled like the
// sheet, with the text as plain text, no icon and one OK button.
class DialogMessageBox final : public MessageBox {
public:
    DialogMessageBox() = default;
    void show(std::string_view text) override;
};

} // namespace quillmere
