// Drives sortdemo.exe from outside, as UI automation does on Windows: it
// starts the program, finds its windows, reads their classes, texts and
// places, types with SendInput, presses buttons with BM_CLICK and reads the
// exit code. Run it with the DPI the system has (96 or 144): under Wine,
// at_dpi.sh beside it sets that for the whole prefix. With --small-screen, on
// a screen too small for the window, it checks only that the window fits and
// that a click on Ok ends the program.
// Usage: sortdemo_ui_test DPI [PROGRAM | --small-screen]
//        (by default the sortdemo.exe beside it)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

int Passed = 0;
int Failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++Passed;
    } else {
        ++Failed;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

// Handles the messages of this thread's own windows: a program that
// activates its window waits for the one it deactivates to answer.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        DispatchMessageW(&message);
    }
}

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds = 10000) {
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        Pump();
        if (condition()) {
            return true;
        }
        Sleep(50);
    }
    return condition();
}

// Returns once the program's thread has finished what it was handling: a
// message sent to its window waits for its turn.
void Settle(HWND window) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

// The visible top-level windows of a process.
std::vector<HWND> TopLevelWindows(DWORD processId) {
    struct TSearch {
        DWORD ProcessId;
        std::vector<HWND> Found;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM state) {
            auto* s = reinterpret_cast<TSearch*>(state);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->ProcessId && IsWindowVisible(window) != FALSE) {
                s->Found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND FindChild(HWND parent, const std::wstring& text) {
    for (HWND child : Children(parent)) {
        if (TextOf(child) == text) {
            return child;
        }
    }
    return nullptr;
}

RECT ClientRectOf(HWND child, HWND parent) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

// A window as a failure names it: by its text.
std::string Describe(HWND window) {
    if (window == nullptr) {
        return "none";
    }
    const std::wstring text = TextOf(window);
    return "\"" + std::string(text.begin(), text.end()) + "\"";
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Queued as the keyboard queues keys: the program handles them in order.
void PressKey(WORD key, bool shift = false) {
    std::vector<INPUT> inputs;
    auto add = [&](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    if (shift) {
        add(VK_SHIFT, 0);
    }
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (shift) {
        add(VK_SHIFT, KEYEVENTF_KEYUP);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Keys go to the foreground window: this makes it that, and waits until it is.
void Activate(HWND window) {
    SetForegroundWindow(window);
    WaitUntil([window] { return GetForegroundWindow() == window; });
}

std::wstring Program; // the sortdemo.exe under test

std::wstring ProgramBesideThis() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"sortdemo.exe";
}

// A running sortdemo.exe and its main window.
class TProgram {
public:
    TProgram() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + Program + L"\"";
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &Process) == FALSE) {
            std::printf("cannot start sortdemo.exe (error %lu)\n", GetLastError());
            std::exit(2);
        }
        WaitForInputIdle(Process.hProcess, 10000);
        WaitUntil([this] {
            for (HWND window : TopLevelWindows(Process.dwProcessId)) {
                if (ClassOf(window) == L"TFormMain") {
                    Main = window;
                }
            }
            return Main != nullptr;
        });
        if (Main == nullptr) {
            std::printf("FAIL: the main window did not appear\n");
            std::exit(2);
        }
    }
    ~TProgram() {
        if (WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(Process.hProcess, 99);
        }
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    HWND Main = nullptr;

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(Process.dwThreadId, &info);
        return info.hwndFocus;
    }

    // The focus once the window has one and has finished placing it.
    HWND SettledFocus() const {
        WaitUntil([this] { return Focus() != nullptr; });
        Settle(Main);
        return Focus();
    }

    // Waits until the focus is on `control`, as the key just pressed should
    // have put it; false if it is not there in time.
    bool FocusReaches(HWND control) const {
        const bool reached = WaitUntil([&] { return Focus() == control; });
        Settle(Main);
        return reached;
    }

    // The message box owned by the main window, if one is up.
    HWND Box() const {
        for (HWND window : TopLevelWindows(Process.dwProcessId)) {
            if (ClassOf(window) == L"#32770" && GetWindow(window, GW_OWNER) == Main) {
                return window;
            }
        }
        return nullptr;
    }

    // The exit code once the process has ended, or -1 if it does not.
    long ExitCode() const {
        if (WaitForSingleObject(Process.hProcess, 10000) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(Process.hProcess, &code);
        return static_cast<long>(code);
    }

private:
    PROCESS_INFORMATION Process{};
};

struct TExpectedControl {
    const wchar_t* Class;
    const wchar_t* Text;
    RECT Designed; // left, top, right, bottom at 96 DPI
    bool Right;    // anchored to the right edge
    bool Bottom;   // anchored to the bottom edge
};

const TExpectedControl Expected[] = {
    {L"Static", L"Exchange sort of 1000 random integers", {397, 593, 706, 606}, true, true},
    {L"Button", L"Cancel", {623, 39, 706, 64}, true, false},
    {L"Button", L"Ok", {623, 8, 706, 33}, true, false},
    {L"Button", L"Fill, sort and check array", {529, 129, 706, 154}, true, false},
};

class TScale {
public:
    explicit TScale(int dpi) : Dpi(dpi) {}
    int operator()(int designed) const { return MulDiv(designed, Dpi, 96); }
    RECT operator()(const RECT& r) const {
        const int left = (*this)(r.left);
        const int top = (*this)(r.top);
        return {left, top, left + (*this)(r.right - r.left), top + (*this)(r.bottom - r.top)};
    }

private:
    int Dpi;
};

void CheckWindowAndControls(TProgram& program, const TScale& scale) {
    Check(TextOf(program.Main) == L"Sort Demo", "the main window's caption");
    RECT client{};
    GetClientRect(program.Main, &client);
    Check(client.right == scale(714) && client.bottom == scale(614),
          "client area is 714 x 614 scaled, got " + Describe(client));
    const LONG_PTR style = GetWindowLongPtrW(program.Main, GWL_STYLE);
    Check((style & WS_OVERLAPPEDWINDOW) == WS_OVERLAPPEDWINDOW,
          "resizable, with system menu, minimise and maximise boxes");
    Check(GetWindow(program.Main, GW_OWNER) == nullptr,
          "no hidden owner carries the taskbar button");

    for (const TExpectedControl& expected : Expected) {
        const std::string name(expected.Text, expected.Text + std::wcslen(expected.Text));
        HWND control = FindChild(program.Main, expected.Text);
        Check(control != nullptr, name + " exists");
        if (control == nullptr) {
            continue;
        }
        Check(ClassOf(control) == expected.Class,
              name + " is a native " +
                  std::string(expected.Class, expected.Class + std::wcslen(expected.Class)));
        const RECT placed = ClientRectOf(control, program.Main);
        Check(Same(placed, scale(expected.Designed)),
              name + " at " + Describe(scale(expected.Designed)) + ", got " + Describe(placed));
        const LONG_PTR controlStyle = GetWindowLongPtrW(control, GWL_STYLE);
        const bool isButton = ClassOf(control) == L"Button";
        Check(((controlStyle & WS_TABSTOP) != 0) == isButton,
              name + ": only buttons are tab stops");
        if (!isButton) {
            Check((controlStyle & SS_TYPEMASK) == SS_RIGHT, name + " is right-justified");
        }
    }
}

// The buttons that show the default button's border: Enter presses them.
std::vector<HWND> DefaultButtons(HWND main) {
    std::vector<HWND> found;
    for (HWND child : Children(main)) {
        if (ClassOf(child) == L"Button" &&
            (GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            found.push_back(child);
        }
    }
    return found;
}

void CheckKeyboard(TProgram& program) {
    HWND cancel = FindChild(program.Main, L"Cancel");
    HWND ok = FindChild(program.Main, L"Ok");
    HWND sort = FindChild(program.Main, L"Fill, sort and check array");
    Check(program.SettledFocus() == cancel, "the focus starts on Cancel");
    Check(DefaultButtons(program.Main) == std::vector<HWND>{cancel},
          "and only Cancel shows that Enter presses it");

    Activate(program.Main);
    const struct {
        bool Shift;
        HWND Next;
    } steps[] = {{false, ok}, {false, sort}, {false, cancel}, {true, sort}, {false, cancel}};
    for (const auto& step : steps) {
        PressKey(VK_TAB, step.Shift);
        Check(program.FocusReaches(step.Next), step.Shift
                                                   ? "Shift+Tab moves the focus back"
                                                   : "Tab moves the focus in the table's order");
        Check(DefaultButtons(program.Main) == std::vector<HWND>{step.Next},
              "exactly the focused button shows that Enter presses it");
    }

    // Keys are handled in order: once the Tab after it has moved the focus,
    // Escape has had every effect it will have.
    PressKey(VK_ESCAPE);
    PressKey(VK_TAB);
    Check(program.FocusReaches(ok) && program.Box() == nullptr, "Escape presses no button");

    // Enter presses the focused button: the sort button brings its box.
    PressKey(VK_TAB);
    Check(program.FocusReaches(sort), "Tab moves on to the sort button");
    PressKey(VK_RETURN);
    HWND box = nullptr;
    Check(WaitUntil([&] { return (box = program.Box()) != nullptr; }),
          "Enter presses the focused button");
    if (box != nullptr) {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        WaitUntil([&] { return IsWindow(box) == FALSE; });
    }
}

// A window of the test's own, to switch to and back from.
class TOtherWindow {
public:
    TOtherWindow()
        : Window(CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr)) {}
    ~TOtherWindow() { DestroyWindow(Window); }
    TOtherWindow(const TOtherWindow&) = delete;
    TOtherWindow& operator=(const TOtherWindow&) = delete;

    void Activate() const {
        SetForegroundWindow(Window);
        WaitUntil([this] { return GetForegroundWindow() == Window; });
    }

private:
    HWND Window;
};

void CheckFocusSurvivesSwitching(TProgram& program) {
    HWND ok = FindChild(program.Main, L"Ok");
    Activate(program.Main);
    for (int tabs = 0; tabs < 3 && program.SettledFocus() != ok; ++tabs) {
        const HWND before = program.Focus();
        PressKey(VK_TAB);
        WaitUntil([&] { return program.Focus() != before; });
    }
    Check(program.SettledFocus() == ok, "Tab reaches Ok");
    const TOtherWindow other;
    other.Activate();
    Check(WaitUntil([&] { return program.Focus() == nullptr; }), "another window takes the focus");
    Activate(program.Main);
    Check(program.SettledFocus() == ok,
          "back in the window, the focus is where it was: on Ok, got " + Describe(program.Focus()));
    Check(DefaultButtons(program.Main) == std::vector<HWND>{ok}, "and Ok is the default again");
}

void CheckAnchors(TProgram& program, const TScale& scale) {
    RECT outer{};
    GetWindowRect(program.Main, &outer);
    for (const int change : {40, -100}) { // growing stays within the virtual screen at 144 DPI
        SetWindowPos(program.Main, nullptr, 0, 0, outer.right - outer.left + change,
                     outer.bottom - outer.top + change, SWP_NOMOVE | SWP_NOZORDER);
        Settle(program.Main);
        RECT client{};
        GetClientRect(program.Main, &client);
        Check(client.right == scale(714) + change && client.bottom == scale(614) + change &&
                  IsZoomed(program.Main) == FALSE,
              "resized by " + std::to_string(change) + ", the client area follows, got " +
                  Describe(client) + (IsZoomed(program.Main) != FALSE ? ", maximised" : ""));
        for (const TExpectedControl& expected : Expected) {
            RECT moved = scale(expected.Designed);
            if (expected.Right) {
                moved.left += change;
                moved.right += change;
            }
            if (expected.Bottom) {
                moved.top += change;
                moved.bottom += change;
            }
            const RECT placed = ClientRectOf(FindChild(program.Main, expected.Text), program.Main);
            Check(Same(placed, moved),
                  "resized by " + std::to_string(change) +
                      ", a control keeps its distance to its anchored edges: " + Describe(moved) +
                      ", got " + Describe(placed));
        }
    }
    SetWindowPos(program.Main, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
}

void CheckMessageBox(TProgram& program) {
    // Posted: a sent BM_CLICK would not return while the box is up.
    PostMessageW(FindChild(program.Main, L"Fill, sort and check array"), BM_CLICK, 0, 0);
    HWND box = nullptr;
    Check(WaitUntil([&] { return (box = program.Box()) != nullptr; }),
          "the sort button brings a message box owned by the main window");
    if (box == nullptr) {
        return;
    }
    Check(GetWindowTextLengthW(box) == 0, "the box's caption is empty");
    int buttons = 0;
    bool sorted = false;
    bool icon = false;
    for (HWND child : Children(box)) {
        if (ClassOf(child) == L"Button") {
            ++buttons;
            Check(TextOf(child) == L"OK", "the box's button is OK");
        } else if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // Some boxes keep an empty icon control; what counts is an image in it.
            icon = icon ||
                   (IsWindowVisible(child) != FALSE && SendMessageW(child, STM_GETICON, 0, 0) != 0);
        } else if (TextOf(child) == L"Array is sorted.") {
            sorted = true;
        }
    }
    Check(buttons == 1, "the box has exactly one button");
    Check(sorted, "the box says \"Array is sorted.\"");
    Check(!icon, "the box shows no icon");
    Check(IsWindowEnabled(program.Main) == FALSE,
          "the main window takes no input while the box is up");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitUntil([&] { return IsWindow(box) == FALSE; }), "OK dismisses the box");
    Check(IsWindowEnabled(program.Main) != FALSE, "the main window takes input again");
    // Wine may leave no window active once the box has gone; Windows
    // activates its owner. Either way, back in the window the focus must be
    // on the button that brought the box.
    HWND sort = FindChild(program.Main, L"Fill, sort and check array");
    Activate(program.Main);
    Check(program.SettledFocus() == sort,
          "the focus is back on the sort button, got " + Describe(program.Focus()));
    Check(DefaultButtons(program.Main) == std::vector<HWND>{sort},
          "and only the sort button shows that Enter presses it");
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void ClickWithTheMouse(HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    const POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    // The click goes where the cursor is, once Ok is what lies under it. A
    // desktop that has just been made centres the cursor on itself once, so
    // the cursor is moved again until it stays.
    WaitUntil([&] {
        POINT at{};
        GetCursorPos(&at);
        if (at.x != centre.x || at.y != centre.y) {
            SetCursorPos(centre.x, centre.y);
            return false;
        }
        return WindowFromPoint(centre) == control;
    });
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// The whole frame lies in the work area, and Ok with it: a mouse user can
// move the window by its title bar and end the program.
void CheckFitsTheScreen() {
    TProgram program;
    // Shown, and in front: a click before that would land on the desktop.
    WaitUntil([&] { return IsWindowVisible(program.Main) != FALSE; });
    Activate(program.Main);
    Settle(program.Main);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(program.Main, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{};
    GetWindowRect(program.Main, &frame);
    Check(Inside(frame, monitor.rcWork),
          "the frame " + Describe(frame) + " lies in the work area " + Describe(monitor.rcWork));
    HWND ok = FindChild(program.Main, L"Ok");
    RECT button{};
    GetWindowRect(ok, &button);
    Check(Inside(button, monitor.rcWork), "Ok lies in the work area, at " + Describe(button));
    ClickWithTheMouse(ok);
    POINT cursor{};
    GetCursorPos(&cursor);
    const long code = program.ExitCode();
    Check(code == 0, "a click on Ok ends the program with exit code 0, got " +
                         std::to_string(code) + " with the cursor at (" + std::to_string(cursor.x) +
                         "," + std::to_string(cursor.y) + ") over " +
                         Describe(WindowFromPoint(cursor)) + ", in front " +
                         Describe(GetForegroundWindow()));
}

void CheckExits() {
    const struct {
        const char* Name;
        std::function<void(HWND)> Close;
    } ways[] = {
        {"Ok", [](HWND main) { PostMessageW(FindChild(main, L"Ok"), BM_CLICK, 0, 0); }},
        {"Cancel", [](HWND main) { PostMessageW(FindChild(main, L"Cancel"), BM_CLICK, 0, 0); }},
        {"Enter on the focused Cancel",
         [](HWND main) {
             Activate(main);
             PressKey(VK_RETURN);
         }},
        {"Enter on the focused Ok",
         [](HWND main) {
             Activate(main);
             PressKey(VK_TAB);
             PressKey(VK_RETURN);
         }},
        {"the close box (WM_CLOSE)", [](HWND main) { PostMessageW(main, WM_CLOSE, 0, 0); }},
    };
    for (const auto& way : ways) {
        TProgram program;
        way.Close(program.Main);
        Check(program.ExitCode() == 0,
              std::string(way.Name) + " ends the program with exit code 0");
    }
}

} // namespace

int main(int argc, char** argv) {
    const int dpi = argc > 1 ? std::atoi(argv[1]) : 96;
    const bool smallScreen = argc > 2 && std::strcmp(argv[2], "--small-screen") == 0;
    Program = argc > 2 && !smallScreen ? std::wstring(argv[2], argv[2] + std::strlen(argv[2]))
                                       : ProgramBesideThis();
    const TScale scale(dpi);
    if (smallScreen) {
        CheckFitsTheScreen();
    } else {
        TProgram program;
        CheckWindowAndControls(program, scale);
        CheckKeyboard(program);
        CheckFocusSurvivesSwitching(program);
        CheckAnchors(program, scale);
        CheckMessageBox(program);
        PostMessageW(program.Main, WM_CLOSE, 0, 0);
        program.ExitCode();
    }
    if (dpi == 96 && !smallScreen) {
        CheckExits();
    }
    std::printf("%d passed, %d failed\n", Passed, Failed);
    return Failed == 0 ? 0 : 1;
}
