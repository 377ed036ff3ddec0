#include "window/start_sheet.h"

#include "steps/message_box.h"
#include "window/sheet_window.h"

#include <QCoreApplication>
#include <QTimer>

namespace quillmere {

std::unique_ptr<SheetWindow> startSheet(Sheet& sheet, MessageBox& messages, RandomSource& random) {
    std::unique_ptr<SheetWindow> window;
    const auto build = [&] {
        if (!window)
            window = std::make_unique<SheetWindow>(sheet, messages, random);
    };
    // The sheet loads behind its welcome: built from the welcome box's own
    // event loop, once the box is on its way to the screen, so the box comes
    // up without waiting for the sheet's controls, and the sheet is ready when
    // the box goes. The timer dies with this function, so it never fires late.
    QTimer whileWelcomed;
    whileWelcomed.setSingleShot(true);
    QObject::connect(&whileWelcomed, &QTimer::timeout, QCoreApplication::instance(), build);
    whileWelcomed.start(0);
    messages.show(welcomeMessage);
    build(); // a message box without an event loop never let the timer fire
    window->show();
    return window;
}

} // namespace quillmere
