// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up on a real X display: starts a program, waits for its
// first window to be mapped and drawn (the first damage the X server reports
// on it), and reads its peak memory there. For Quillmere that first window is
// the welcome box; the driver then presses Return and times until the sheet
// is drawn. Programs are run alternately, pair by pair,
// so drift on the machine affects both alike.
//
//   bench_startup PAIRS QUILLMERE FLOOR     (DISPLAY must be set)
//
// Exits non-zero, saying why, when a run cannot be measured; never because a
// figure missed its target.
#include "figures.h"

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

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Windows come and go under the driver: one it hears created may be gone by
// the time it asks about it. Such errors are counted instead of ending the
// process, and shown when a run then cannot be measured.
int xErrorCount = 0;
std::string lastXError;

int recordXError(Display* display, XErrorEvent* error) {
    char text[160];
    XGetErrorText(display, error->error_code, text, sizeof text);
    ++xErrorCount;
    lastXError = std::string(text) + " (request " + std::to_string(error->request_code) + "." +
                 std::to_string(error->minor_code) + ")";
    return 0;
}

std::string xErrorsSeen() {
    if (xErrorCount == 0)
        return "no X errors";
    return std::to_string(xErrorCount) + " X errors, the last: " + lastXError;
}

int damageEventBase = 0;

// Tracks damage on every window from its creation, so a paint that follows
// its map closely is not missed, and notes which windows are mapped. Returns
// the window when the event is the first drawing into a mapped one.
Window handle(Display* display, XEvent& event, std::vector<Window>& mapped) {
    if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
        // Input-only windows have no contents to damage (asking is a BadMatch),
        // and a window already gone has nothing left to draw.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xcreatewindow.window, &attributes) &&
            attributes.c_class == InputOutput)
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

// A program started with its output kept aside, shown only if it fails.
class Child {
public:
    explicit Child(const char* program) : output_(std::tmpfile()) {
        pid_ = fork();
        if (pid_ == 0) {
            if (output_) {
                dup2(fileno(output_), STDOUT_FILENO);
                dup2(fileno(output_), STDERR_FILENO);
            }
            execl(program, program, static_cast<char*>(nullptr));
            std::perror(program);
            _exit(127);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        stop();
        if (output_)
            std::fclose(output_);
    }

    pid_t pid() const { return pid_; }

    void stop() {
        if (running())
            kill(pid_, SIGKILL);
        reap(0);
    }

    // Empty while the program runs; how it ended once it has.
    std::string ended() {
        if (pid_ < 0)
            return "could not be started";
        reap(WNOHANG);
        if (running())
            return {};
        if (WIFSIGNALED(status_))
            return "was killed by signal " + std::to_string(WTERMSIG(status_));
        return "exited with status " + std::to_string(WEXITSTATUS(status_));
    }

    std::string output() const {
        std::string text;
        if (!output_)
            return text;
        std::rewind(output_);
        for (int c; (c = std::fgetc(output_)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    bool running() const { return pid_ > 0 && !reaped_; }
    void reap(int options) {
        if (running() && waitpid(pid_, &status_, options) == pid_)
            reaped_ = true;
    }

    std::FILE* output_;
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// Waits until a top-level window is mapped from now on and then drawn into.
// Says why not otherwise: the program ended, or 10 s went by.
std::string waitForDrawnWindow(Display* display, Child& child, Window& drawn) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::vector<Window> mapped;
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            drawn = handle(display, event, mapped);
            if (drawn != None)
                return {};
        }
        if (const std::string how = child.ended(); !how.empty())
            return how + " before drawing a window";
        usleep(100);
    }
    return "drew no window within 10 s";
}

long peakRssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Run {
    double firstWindowSeconds = 0;
    double peakBytes = 0;
    double sheetAfterDismissSeconds = 0;
};

// Presses Return on the welcome box and times until the next window is drawn.
std::string dismissWelcome(Display* display, Child& child, Window box, Run& run) {
    // Give the box a moment to take the focus.
    usleep(200000);
    catchUp(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, box, &attributes))
        return "closed the welcome box before Return was pressed";
    XWarpPointer(display, None, box, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XSetInputFocus(display, box, RevertToPointerRoot, CurrentTime);
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(display, enter, True, CurrentTime);
    XTestFakeKeyEvent(display, enter, False, CurrentTime);
    XFlush(display);
    Window sheet = None;
    if (std::string failure = waitForDrawnWindow(display, child, sheet); !failure.empty())
        return "after Return on the welcome box, " + failure;
    run.sheetAfterDismissSeconds = secondsSince(pressed);
    return {};
}

// Returns why the run could not be measured, or nothing when it was.
std::string measure(Display* display, const char* program, bool dismiss, Run& run) {
    catchUp(display); // events left from the previous run
    const auto start = Clock::now();
    Child child(program);
    Window box = None;
    std::string failure = waitForDrawnWindow(display, child, box);
    if (failure.empty()) {
        run.firstWindowSeconds = secondsSince(start);
        const long peakKiB = peakRssKiB(child.pid());
        run.peakBytes = static_cast<double>(peakKiB) * 1024;
        if (peakKiB <= 0)
            failure = "has no peak memory in /proc";
    }
    if (failure.empty() && dismiss)
        failure = dismissWelcome(display, child, box, run);
    if (failure.empty())
        return {};
    child.stop();
    std::string output = child.output();
    if (!output.empty())
        output = "; its output:\n" + output;
    return std::string(program) + " " + failure + " (" + xErrorsSeen() + ")" + output;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PAIRS QUILLMERE FLOOR\n", argv[0]);
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    XSetErrorHandler(recordXError);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot measure: no X display (is DISPLAY set?)\n");
        return 1;
    }
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "cannot measure: the X server has no DAMAGE extension\n");
        return 1;
    }
    int xtestEvent = 0, xtestError = 0, xtestMajor = 0, xtestMinor = 0;
    if (!XTestQueryExtension(display, &xtestEvent, &xtestError, &xtestMajor, &xtestMinor)) {
        std::fprintf(stderr, "cannot measure: the X server has no XTEST extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> timeRatios, memoryRatios, dismissals;
    std::vector<double> programSeconds, floorSeconds, programBytes, floorBytes;
    for (int i = 0; i < pairs + 1; ++i) {
        Run program, floor;
        std::string failure = measure(display, argv[2], true, program);
        if (failure.empty())
            failure = measure(display, argv[3], false, floor);
        if (!failure.empty()) {
            std::fprintf(stderr, "cannot measure: %s\n", failure.c_str());
            return 1;
        }
        if (i == 0)
            continue; // warm-up pair: fills the page cache for both
        timeRatios.push_back(program.firstWindowSeconds / floor.firstWindowSeconds);
        memoryRatios.push_back(program.peakBytes / floor.peakBytes);
        dismissals.push_back(program.sheetAfterDismissSeconds);
        programSeconds.push_back(program.firstWindowSeconds);
        floorSeconds.push_back(floor.firstWindowSeconds);
        programBytes.push_back(program.peakBytes);
        floorBytes.push_back(floor.peakBytes);
    }
    XCloseDisplay(display);

    using namespace bench;
    const Spread time = spreadOf(timeRatios);
    const Spread memory = spreadOf(memoryRatios);
    const Spread dismissal = spreadOf(dismissals);
    const double programTime = spreadOf(programSeconds).median;
    const double floorTime = spreadOf(floorSeconds).median;
    printFigureHeading();
    printFigure("start to welcome box drawn", shown(time, ratio()), "≤ 1.10× the floor program",
                time.median <= 1.10);
    printNote("  Quillmere, the floor program",
              shown(programTime, durationUnit(programTime)) + ", " +
                  shown(floorTime, durationUnit(floorTime)),
              "medians over " + std::to_string(pairs) + (pairs == 1 ? " pair" : " pairs"));
    printFigure("peak memory at the welcome box", shown(memory, ratio()),
                "≤ 1.10× the floor program", memory.median <= 1.10);
    printNote("  Quillmere, the floor program",
              shown(spreadOf(programBytes).median, mebibytes()) + ", " +
                  shown(spreadOf(floorBytes).median, mebibytes()),
              "");
    printFigure("Return on the welcome box to sheet drawn",
                shown(dismissal, durationUnit(dismissal.median)), "< 16 ms",
                dismissal.median < 16e-3);
    return 0;
}
