// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <string_view>

namespace quillmere {

class Dialogs;
class MessageBox;
class RandomSource;
class Sheet;
class SheetWindow;

inline constexpr std::string_view welcomeMessage =
    "Thank you for choosing this program to assist in generating your character.  Please "
    "follow the step-by-step instructions in the bottom right hand portion of this screen";

// Start-up: shows the welcome message, builds the window on the sheet as it
// stands (no rule runs for the initial texts) while the message is up, and
// shows the window, with STG focused, once the message has been dismissed,
// saying on its status line where a character kept when it last closed can
// be recovered.
// A file given is then opened into the sheet, or the window says why not.
std::unique_ptr<SheetWindow> startSheet(Sheet& sheet, MessageBox& messages, RandomSource& random,
                                        Dialogs& dialogs, const QString& file = {});

} // namespace quillmere
