// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/start_sheet.h"

#include "steps/message_box.h"
#include "window/sheet_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <utility>

namespace quillmere {
namespace {

// Runs a job from the event loop once something has been painted, so the
// welcome box reaches the screen before the sheet's controls are made. The
// job is cancelled if this object goes first.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> job) : job_(std::move(job)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the paint under way is finished and flushed first.
            QTimer::singleShot(0, this, job_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> job_;
};

} // namespace

std::unique_ptr<SheetWindow> startSheet(Sheet& sheet, MessageBox& messages, RandomSource& random) {
    std::unique_ptr<SheetWindow> window;
    const auto build = [&] {
        if (!window)
            window = std::make_unique<SheetWindow>(sheet, messages, random);
    };
    {
        // The sheet loads behind its welcome, so it is ready when the box goes.
        const AfterFirstPaint whileWelcomed(build);
        messages.show(welcomeMessage);
    }
    build(); // a message box without an event loop never painted
    window->show();
    return window;
}

} // namespace quillmere
