// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Quillmere under the start-up driver that first makes the
// windows a toolkit or a display may make besides its own: an input-only
// window, which cannot report damage, and windows gone before the driver can
// ask about them. Then, like Quillmere, it draws a box and, on Return in it,
// a second window. bench/smoke runs the driver on it to show the driver
// copes with such windows.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

Window drawnWindow(Display* display, int width, int height) {
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(
        display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
        static_cast<unsigned>(height), 0, BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window, ExposureMask | KeyPressMask);
    XMapWindow(display, window);
    return window;
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);

    XSetWindowAttributes attributes{};
    XCreateWindow(display, root, 0, 0, 10, 10, 0, 0, InputOnly, CopyFromParent, 0, &attributes);
    for (int i = 0; i < 20; ++i)
        XDestroyWindow(display, XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0));

    const Window box = drawnWindow(display, 320, 120);
    const GC gc = DefaultGC(display, DefaultScreen(display));
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose)
            XFillRectangle(display, event.xexpose.window, gc, 10, 10, 40, 20);
        else if (event.type == KeyPress && event.xkey.window == box && event.xkey.keycode == enter)
            drawnWindow(display, 640, 480);
    }
}
