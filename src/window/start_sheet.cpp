// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/start_sheet.h"

#include "window/message_box.h"
#include "window/sheet_window.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace quillmere {
namespace {

// Runs a job once, from the event loop, when the first paint anywhere in the
// program is done. Nothing runs if this goes first.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> job) : job_(std::move(job)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, job_); // queued: the paint is flushed first
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> job_;
};

// Draws a window not yet shown into the memory it will be shown from. The
// first drawing of the sheet is what is slow in it: the system hands over
// that memory page by page as it is first written, and every glyph of the
// sheet's font is rendered once. Done here, the sheet shows from a cache and
// from memory already at hand.
void drawAhead(QWidget& window) {
    window.winId(); // the window in the windowing system, still hidden
    QBackingStore* store = window.backingStore();
    if (!store)
        return;
    store->resize(window.size());
    const QRect whole = window.rect();
    store->beginPaint(whole);
    window.render(store->paintDevice(), {}, whole);
    store->endPaint();
}

} // namespace

std::unique_ptr<SheetWindow> startSheet(Sheet& sheet, MessageBox& messages, RandomSource& random,
                                        Dialogs& dialogs, const QString& file) {
    // The welcome box goes up first, and the sheet is built behind it once the
    // box has been painted, from the box's own event loop: the welcome is on
    // the screen as soon as a bare message box would be, and the sheet is
    // ready the moment the box is dismissed. A box that never paints (one
    // without an event loop) leaves the building until after it.
    std::unique_ptr<SheetWindow> window;
    const auto build = [&] {
        window = std::make_unique<SheetWindow>(sheet, messages, random, dialogs);
        // Styled and laid out now, so showing it has only the drawing left.
        window->ensurePolished();
        window->layout()->activate();
        drawAhead(*window);
    };
    {
        const AfterFirstPaint buildBehindTheWelcome(build);
        messages.show(welcomeMessage);
    }
    if (!window)
        build();
    window->show();
    window->offerKeptCharacter();
    if (!file.isEmpty())
        window->openFile(file);
    return window;
}

} // namespace quillmere
