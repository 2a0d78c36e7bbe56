// A form on the Win32 API: a top-level window with a native BUTTON or STATIC
// child for each row of its description, laid out at the DPI of the monitor
// it is on, with the dialog manager's keyboard handling.
// clang-format off
#include <windows.h> // first: the layer's names must survive its macros
// clang-format on
#include "common/Dpi.h"
#include "common/FormCore.h"

#include <string>
#include <type_traits>
#include <vector>

namespace ui::detail {

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD FormExStyle = 0;
// Control ids start above IDOK and IDCANCEL, which Enter and Escape send.
constexpr int FirstControlId = 100;

// UTF-8, as the descriptions hold text, to the UTF-16 that Win32 takes.
std::wstring Widen(std::string_view text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

TBounds ToBounds(const RECT& rectangle) {
    return {rectangle.left, rectangle.top, rectangle.right - rectangle.left,
            rectangle.bottom - rectangle.top};
}

DWORD LabelAlignment(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Left:
        return SS_LEFT;
    case TAlignment::Center:
        return SS_CENTER;
    case TAlignment::Right:
        return SS_RIGHT;
    }
    return SS_LEFT;
}

// Registered once per form name, with the button-face background.
const wchar_t* WindowClass(const std::wstring& name, WNDPROC windowProc) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &existing) == FALSE) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name.c_str();
        RegisterClassExW(&windowClass);
    }
    return name.c_str();
}

class TWin32Form final : public TFormBackend {
public:
    explicit TWin32Form(TFormCore& core) : Core(core), WindowDpi(GetDpiForSystem()) {
        const TFormDescription& description = core.Description();
        const std::wstring className = L"T" + Widen(description.Name);
        const SIZE size = OuterSize();
        // Only the size: where the window opens is the system's choice.
        Window = CreateWindowExW(FormExStyle, WindowClass(className, &WindowProc),
                                 Widen(description.Caption).c_str(), FormStyle, CW_USEDEFAULT,
                                 CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), this);
        // The system DPI was a guess; the monitor the window landed on decides.
        const UINT dpi = GetDpiForWindow(Window);
        if (dpi != WindowDpi) {
            WindowDpi = dpi;
            const SIZE scaled = OuterSize();
            SetWindowPos(Window, nullptr, 0, 0, scaled.cx, scaled.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    ~TWin32Form() override {
        if (Window != nullptr) {
            DestroyWindow(Window);
        }
    }

    void CreateControl(std::size_t index, const TControlDescription& row) override {
        const bool isButton = row.Class == TControlClass::Button;
        const DWORD style = WS_CHILD | WS_VISIBLE |
                            (isButton ? BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP
                                      : LabelAlignment(row.Alignment) | SS_NOPREFIX);
        const auto id = static_cast<INT_PTR>(FirstControlId + index);
        Controls.push_back(CreateWindowExW(
            0, isButton ? L"BUTTON" : L"STATIC", Widen(row.Caption).c_str(), style, 0, 0, 0, 0,
            Window, reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr));
    }

    void SetTabOrder(std::span<const std::size_t> tabStops) override {
        // Tab moves through the children in z-order, so put them in tab order.
        for (const std::size_t index : tabStops) {
            SetWindowPos(Controls[index], HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }

    void SetFont(const TFont& font) override {
        FontName = Widen(font.Name);
        FontPoints = font.Size;
        UseFont();
    }

    int Dpi() const override { return static_cast<int>(WindowDpi); }

    TSize ClientSize() const override {
        RECT client{};
        GetClientRect(Window, &client);
        return {client.right, client.bottom};
    }

    TBounds Frame() const override {
        RECT frame{};
        GetWindowRect(Window, &frame);
        return ToBounds(frame);
    }

    TBounds WorkArea() const override {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST), &monitor);
        return ToBounds(monitor.rcWork);
    }

    void SetFrame(const TBounds& frame) override {
        SetWindowPos(Window, nullptr, frame.Left, frame.Top, frame.Width, frame.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void MoveControl(std::size_t index, const TBounds& bounds) override {
        MoveWindow(Controls[index], bounds.Left, bounds.Top, bounds.Width, bounds.Height, TRUE);
    }

    void Show() override {
        ShowWindow(Window, SW_SHOWDEFAULT);
        UpdateWindow(Window);
    }

    // Posted, so that a handler that closes the form returns before it goes.
    void Close() override { PostMessageW(Window, WM_CLOSE, 0, 0); }

    THandle Handle() const override {
        return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(Window));
    }

private:
    using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)>;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* self =
                static_cast<TWin32Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->Window = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return self->Handle(message, wParam, lParam);
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_SIZE:
            Core.ClientResized();
            return 0;
        case WM_COMMAND:
            // Matched by window, not id. The dialog manager makes the focused
            // button the default, so Enter presses it, as it arrives from its
            // window; Enter elsewhere and Escape arrive as IDOK and IDCANCEL
            // from no window, and press nothing.
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                for (std::size_t index = 0; index < Controls.size(); ++index) {
                    if (Controls[index] == reinterpret_cast<HWND>(lParam)) {
                        Core.Clicked(index);
                    }
                }
            }
            return 0;
        case DM_GETDEFID:
            return 0; // no button is the default when none has the focus
        case WM_NEXTDLGCTL:
            // Sent by the dialog manager for Tab; only dialog windows handle it
            // by themselves.
            if (LOWORD(lParam) != 0) {
                FocusControl(reinterpret_cast<HWND>(wParam));
            } else {
                MoveFocus(wParam != 0);
            }
            return 0;
        case WM_ACTIVATE:
            // Keep the focused control across a switch to another window and
            // back; the first time, nothing has been focused yet.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                FocusBeforeDeactivation = IsChild(Window, focus) != FALSE ? focus : nullptr;
            } else if (FocusBeforeDeactivation != nullptr && IsWindow(FocusBeforeDeactivation)) {
                FocusControl(FocusBeforeDeactivation);
            } else if (HWND first = GetNextDlgTabItem(Window, nullptr, FALSE)) {
                FocusControl(first);
            }
            return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            WindowDpi = LOWORD(wParam);
            UseFont();
            SetWindowPos(Window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            Core.ClientResized();
            return 0;
        }
        case WM_DESTROY:
            Core.Closed();
            return 0;
        case WM_NCDESTROY:
            Window = nullptr;
            break;
        default:
            break;
        }
        return DefWindowProcW(Window, message, wParam, lParam);
    }

    int Scale(int designed) const { return ScaleToDpi(designed, static_cast<int>(WindowDpi)); }

    SIZE OuterSize() const {
        const TFormDescription& description = Core.Description();
        RECT bounds{0, 0, Scale(description.ClientWidth), Scale(description.ClientHeight)};
        AdjustWindowRectExForDpi(&bounds, FormStyle, FALSE, FormExStyle, WindowDpi);
        return {bounds.right - bounds.left, bounds.bottom - bounds.top};
    }

    // The form's font at the window's DPI, for every control.
    void UseFont() {
        Font.reset(CreateFontW(-FontPixels(FontPoints, static_cast<int>(WindowDpi)), 0, 0, 0,
                               FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS,
                               FontName.c_str()));
        for (HWND control : Controls) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font.get()), TRUE);
        }
    }

    // Focuses a control as the dialog manager does when Tab moves the focus:
    // a focused button becomes the one Enter presses, and shows so by the
    // default button's border.
    void FocusControl(HWND focused) {
        SetFocus(focused);
        for (std::size_t index = 0; index < Controls.size(); ++index) {
            if (Core.Description().Controls[index].Class == TControlClass::Button) {
                const auto style =
                    static_cast<WPARAM>(GetWindowLongPtrW(Controls[index], GWL_STYLE));
                const WPARAM type = Controls[index] == focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
                SendMessageW(Controls[index], BM_SETSTYLE, (style & ~BS_TYPEMASK) | type, TRUE);
            }
        }
    }

    void MoveFocus(bool backwards) {
        if (HWND next = GetNextDlgTabItem(Window, GetFocus(), backwards ? TRUE : FALSE)) {
            FocusControl(next);
        }
    }

    TFormCore& Core;
    UINT WindowDpi;
    HWND Window = nullptr;
    std::vector<HWND> Controls; // children of Window
    std::wstring FontName;
    int FontPoints = 0;
    TFontHandle Font{nullptr, &DeleteObject};
    HWND FocusBeforeDeactivation = nullptr;
};

} // namespace

std::unique_ptr<TFormBackend> CreateFormBackend(TFormCore& form) {
    return std::make_unique<TWin32Form>(form);
}

} // namespace ui::detail
