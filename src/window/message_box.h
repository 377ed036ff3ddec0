// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quillmere {

// Shows a message to the player (the welcome, "The character race has
// already been chosen") and returns once it has been dismissed. On the
// screen a modal box; a test records the texts instead.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view text) = 0;

protected:
    MessageBox() = default;
    MessageBox(const MessageBox&) = default;
    MessageBox& operator=(const MessageBox&) = default;
};

} // namespace quillmere
