// Measures what a user waits for and what a run costs, for two programs that
// show the sort demo's window, started by turns on the X display in DISPLAY
// under a window manager: from fork to the window mapped and to its first
// settled paint (its pixels stop changing), from each click on the sort
// button to the box drawn (settled), resident memory at start and at its
// peak over the run, and the shared objects mapped at start. It prints the
// median of each figure for both programs and the median of their ratios,
// pair by pair, so that the machine's noise falls on both alike.
// Usage: startup_benchmark [--pairs N] [--presses K] PROGRAM BASELINE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Milliseconds(TClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Centres of the buttons in the client area, at 96 dots per inch.
constexpr int SortX = 617, SortY = 141, OkX = 664, OkY = 20;
// A window's pixels count as settled once they stay the same this long.
constexpr auto SettleTime = 400ms;
constexpr auto GiveUp = 20s;

class TDisplay {
public:
    TDisplay() : Display(XOpenDisplay(nullptr)) {
        if (Display == nullptr) {
            std::fprintf(stderr, "startup_benchmark: cannot open the display\n");
            std::exit(2);
        }
        // Windows come and go while they are looked at; a look at one that
        // has gone finds nothing, which is all the answer needed.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        ClientList = XInternAtom(Display, "_NET_CLIENT_LIST", False);
        Pid = XInternAtom(Display, "_NET_WM_PID", False);
    }
    ~TDisplay() { XCloseDisplay(Display); }
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    // The managed, viewable windows of a process, as the window manager lists them.
    std::vector<Window> WindowsOf(pid_t pid) {
        std::vector<Window> found;
        for (Window window : Property(DefaultRootWindow(Display), ClientList, XA_WINDOW)) {
            const std::vector<unsigned long> owner = Property(window, Pid, XA_CARDINAL);
            XWindowAttributes attributes{};
            if (!owner.empty() && static_cast<pid_t>(owner.front()) == pid &&
                XGetWindowAttributes(Display, window, &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found.push_back(window);
            }
        }
        return found;
    }

    // A hash of the window's pixels, or nothing while it cannot be read.
    std::optional<std::size_t> Pixels(Window window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(Display, window, &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            return std::nullopt;
        }
        XImage* image = XGetImage(Display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return std::nullopt;
        }
        const std::size_t size = static_cast<std::size_t>(image->bytes_per_line) *
                                 static_cast<std::size_t>(image->height);
        std::size_t hash = 1469598103934665603ULL;
        for (std::size_t i = 0; i < size; i += 4) { // a byte of every pixel is plenty
            hash = (hash ^ static_cast<unsigned char>(image->data[i])) * 1099511628211ULL;
        }
        XDestroyImage(image);
        return hash;
    }

    // Waits until the window's pixels stop changing; returns when they
    // last changed.
    TClock::time_point Settled(Window window) {
        std::optional<std::size_t> last;
        TClock::time_point changed = TClock::now();
        const TClock::time_point end = changed + GiveUp;
        while (TClock::now() < end) {
            const std::optional<std::size_t> now = Pixels(window);
            const TClock::time_point seen = TClock::now();
            if (now != last) {
                last = now;
                changed = seen;
            } else if (now && seen - changed >= SettleTime) {
                break;
            }
            std::this_thread::sleep_for(2ms);
        }
        return changed;
    }

    void Click(Window window, int x, int y) {
        Window child = 0;
        int rootX = 0, rootY = 0;
        XTranslateCoordinates(Display, window, DefaultRootWindow(Display), x, y, &rootX, &rootY,
                              &child);
        XTestFakeMotionEvent(Display, DefaultScreen(Display), rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(Display, 1, True, CurrentTime);
        XTestFakeButtonEvent(Display, 1, False, CurrentTime);
        XFlush(Display);
    }

    void PressReturn(Window window) {
        XSetInputFocus(Display, window, RevertToParent, CurrentTime);
        const KeyCode code = XKeysymToKeycode(Display, XK_Return);
        XTestFakeKeyEvent(Display, code, True, CurrentTime);
        XTestFakeKeyEvent(Display, code, False, CurrentTime);
        XFlush(Display);
    }

private:
    std::vector<unsigned long> Property(Window window, Atom name, Atom type) {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(Display, window, name, 0, 1024, False, type, &actualType, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            if (format == 32) {
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                values.assign(items, items + count);
            }
            XFree(data);
        }
        return values;
    }

    ::Display* Display;
    Atom ClientList;
    Atom Pid;
};

// A figure of /proc/PID/status, in KiB.
long StatusKiB(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::atol(line.c_str() + std::strlen(field) + 1);
        }
    }
    return 0;
}

std::size_t SharedObjects(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
            objects.insert(line.substr(path));
        }
    }
    return objects.size();
}

struct TRun {
    double Mapped = 0;      // ms from fork
    double FirstPaint = 0;  // ms from fork to the settled window
    double FirstClick = 0;  // ms from the first click to the settled box
    double LaterClicks = 0; // median of the others
    double StartKiB = 0;
    double PeakKiB = 0;
    double Objects = 0;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Condition> bool WaitFor(Condition condition) {
    const TClock::time_point end = TClock::now() + GiveUp;
    while (!condition()) {
        if (TClock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

[[noreturn]] void Fail(const std::string& program, const char* what) {
    std::fprintf(stderr, "startup_benchmark: %s: %s\n", program.c_str(), what);
    std::exit(1);
}

TRun Measure(TDisplay& display, const std::string& program, int presses) {
    TRun run;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const TClock::time_point start = TClock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Fail(program, "cannot start it");
    }
    Window main = 0;
    if (!WaitFor([&] {
            const std::vector<Window> windows = display.WindowsOf(pid);
            main = windows.empty() ? 0 : windows.front();
            return main != 0;
        })) {
        Fail(program, "its window did not appear");
    }
    run.Mapped = Milliseconds(TClock::now() - start);
    run.FirstPaint = Milliseconds(display.Settled(main) - start);
    run.StartKiB = static_cast<double>(StatusKiB(pid, "VmRSS:"));
    run.Objects = static_cast<double>(SharedObjects(pid));

    std::vector<double> later;
    for (int press = 0; press < presses; ++press) {
        const TClock::time_point click = TClock::now();
        display.Click(main, SortX, SortY);
        Window box = 0;
        if (!WaitFor([&] {
                for (Window window : display.WindowsOf(pid)) {
                    box = window != main ? window : box;
                }
                return box != 0;
            })) {
            Fail(program, "the box did not appear");
        }
        const double drawn = Milliseconds(display.Settled(box) - click);
        if (press == 0) {
            run.FirstClick = drawn;
        } else {
            later.push_back(drawn);
        }
        display.PressReturn(box);
        if (!WaitFor([&] { return display.WindowsOf(pid).size() == 1; })) {
            Fail(program, "the box did not go");
        }
        display.Settled(main);
    }
    run.LaterClicks = Median(later);
    run.PeakKiB = static_cast<double>(StatusKiB(pid, "VmHWM:"));

    display.Click(main, OkX, OkY);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(program, "it did not end with exit code 0");
    }
    return run;
}

} // namespace

int main(int argc, char** argv) {
    int pairs = 15;
    int presses = 3;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--pairs" && i + 1 < argc) {
            pairs = std::atoi(argv[++i]);
        } else if (argument == "--presses" && i + 1 < argc) {
            presses = std::atoi(argv[++i]);
        } else {
            programs.push_back(argument);
        }
    }
    if (programs.size() != 2 || pairs < 1 || presses < 1) {
        std::fprintf(stderr,
                     "usage: startup_benchmark [--pairs N] [--presses K] PROGRAM BASELINE\n");
        return 2;
    }

    TDisplay display;
    std::vector<TRun> runs[2];
    for (int pair = 0; pair < pairs; ++pair) {
        // Alternate which goes first, so that neither always runs warmer.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (pair + turn) % 2;
            runs[which].push_back(Measure(display, programs[which], presses));
        }
    }

    const struct {
        const char* Name;
        double TRun::*Field;
    } figures[] = {
        {"fork to window mapped (ms)", &TRun::Mapped},
        {"fork to first settled paint (ms)", &TRun::FirstPaint},
        {"first click to box drawn (ms)", &TRun::FirstClick},
        {"later clicks to box drawn (ms)", &TRun::LaterClicks},
        {"resident memory at start (KiB)", &TRun::StartKiB},
        {"peak resident memory (KiB)", &TRun::PeakKiB},
        {"shared objects at start", &TRun::Objects},
    };
    std::printf("%d pairs, %d presses each\n", pairs, presses);
    std::printf("%-34s %12s %12s %8s\n", "median", "program", "baseline", "ratio");
    for (const auto& figure : figures) {
        std::vector<double> mine, theirs, ratios;
        for (int pair = 0; pair < pairs; ++pair) {
            const double a = runs[0][static_cast<std::size_t>(pair)].*figure.Field;
            const double b = runs[1][static_cast<std::size_t>(pair)].*figure.Field;
            mine.push_back(a);
            theirs.push_back(b);
            ratios.push_back(b > 0 ? a / b : 0);
        }
        std::printf("%-34s %12.1f %12.1f %8.2f\n", figure.Name, Median(mine), Median(theirs),
                    Median(ratios));
    }
    return 0;
}
