// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/message_box.h"

#include <QStringList>
#include <functional>
#include <string_view>

// Records each text instead of showing it; onShow runs while the "box" is up,
// so a test sees the sheet as the user would while reading the message.
class ScriptedMessageBox final : public quillmere::MessageBox {
public:
    QStringList shown;
    std::function<void()> onShow;

    void show(std::string_view text) override {
        shown.append(QString::fromUtf8(text));
        if (onShow)
            onShow();
    }
};
