// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quillmere {

// Shows a text to the user and returns once it has been dismissed.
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
