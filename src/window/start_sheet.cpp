#include "window/start_sheet.h"

#include "steps/message_box.h"
#include "window/sheet_window.h"

namespace quillmere {

std::unique_ptr<SheetWindow> startSheet(Sheet& sheet, MessageBox& messages, RandomSource& random) {
    auto window = std::make_unique<SheetWindow>(sheet, messages, random);
    messages.show(welcomeMessage);
    window->show();
    return window;
}

} // namespace quillmere
