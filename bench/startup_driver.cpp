// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up on a real X display: starts a program, waits for its
// first window to be mapped and drawn (the first damage the X server reports
// on it), and reads its peak memory there. For Quillmere that first window is
// the welcome box; the driver then presses Return and times until the sheet
// is drawn. Programs are run alternately, pair by pair,
// so drift on the machine affects both alike.
//
//   bench_startup PAIRS QUILLMERE FLOOR     (DISPLAY must be set)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int damageEventBase = 0;

// Tracks damage on every window from its creation, so a paint that follows
// its map closely is not missed, and notes which windows are mapped. Returns
// the window when the event is the first drawing into a mapped one.
Window handle(Display* display, XEvent& event, std::vector<Window>& mapped) {
    if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify && !event.xmap.override_redirect) {
        mapped.push_back(event.xmap.window);
    } else if (event.type == damageEventBase + XDamageNotify) {
        // Reported once per window (never subtracted): its first drawing.
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (std::find(mapped.begin(), mapped.end(), damage.drawable) != mapped.end())
            return damage.drawable;
    }
    return None;
}

// Handles what has happened so far without waiting for anything.
void catchUp(Display* display) {
    XSync(display, False);
    std::vector<Window> ignored;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        handle(display, event, ignored);
    }
}

// Waits until a top-level window is mapped from now on and then drawn into;
// false after 10 s.
bool waitForDrawnWindow(Display* display, Window& drawn) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::vector<Window> mapped;
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            drawn = handle(display, event, mapped);
            if (drawn != None)
                return true;
        }
        usleep(100);
    }
    return false;
}

long peakRssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

pid_t launch(const char* program) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Run {
    double firstWindowMs = 0;
    long peakKiB = 0;
    double sheetAfterDismissMs = -1;
};

bool measure(Display* display, const char* program, bool dismissWelcome, Run& run) {
    catchUp(display); // events left from the previous run
    const auto start = Clock::now();
    const pid_t pid = launch(program);
    Window box = 0;
    if (!waitForDrawnWindow(display, box)) {
        stop(pid);
        return false;
    }
    run.firstWindowMs = millisecondsSince(start);
    run.peakKiB = peakRssKiB(pid);
    if (dismissWelcome) {
        // Give the box a moment to take the focus, then press Return on it.
        usleep(200000);
        catchUp(display);
        XWindowAttributes attributes;
        XGetWindowAttributes(display, box, &attributes);
        XWarpPointer(display, None, box, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
        XSetInputFocus(display, box, RevertToPointerRoot, CurrentTime);
        const KeyCode enter = XKeysymToKeycode(display, XK_Return);
        const auto pressed = Clock::now();
        XTestFakeKeyEvent(display, enter, True, CurrentTime);
        XTestFakeKeyEvent(display, enter, False, CurrentTime);
        XFlush(display);
        Window sheet = 0;
        if (waitForDrawnWindow(display, sheet))
            run.sheetAfterDismissMs = millisecondsSince(pressed);
    }
    stop(pid);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PAIRS QUILLMERE FLOOR\n", argv[0]);
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> timeRatios, memoryRatios, dismissals, programMs, floorMs;
    std::vector<double> programKiB, floorKiB;
    for (int i = 0; i < pairs + 1; ++i) {
        Run program, floor;
        if (!measure(display, argv[2], true, program) || !measure(display, argv[3], false, floor)) {
            std::fprintf(stderr, "a program did not map a window within 10 s\n");
            return 1;
        }
        if (i == 0)
            continue; // warm-up pair: fills the page cache for both
        timeRatios.push_back(program.firstWindowMs / floor.firstWindowMs);
        memoryRatios.push_back(static_cast<double>(program.peakKiB) /
                               static_cast<double>(floor.peakKiB));
        programMs.push_back(program.firstWindowMs);
        floorMs.push_back(floor.firstWindowMs);
        programKiB.push_back(static_cast<double>(program.peakKiB));
        floorKiB.push_back(static_cast<double>(floor.peakKiB));
        if (program.sheetAfterDismissMs >= 0)
            dismissals.push_back(program.sheetAfterDismissMs);
    }
    std::printf("start to welcome drawn: %7.1f ms median (floor %.1f ms)\n", median(programMs),
                median(floorMs));
    std::printf("  ratio to the floor:   %7.3f median   target: at most 1.15\n",
                median(timeRatios));
    std::printf("peak memory:            %7.0f KiB median (floor %.0f KiB)\n", median(programKiB),
                median(floorKiB));
    std::printf("  ratio to the floor:   %7.3f median   target: at most 1.10\n",
                median(memoryRatios));
    if (dismissals.empty())
        std::printf("dismissal to sheet:     not seen\n");
    else
        std::printf("dismissal to sheet:     %7.2f ms median over %zu   target: under 16 ms\n",
                    median(dismissals), dismissals.size());
    XCloseDisplay(display);
    return 0;
}
