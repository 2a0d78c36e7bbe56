#include "platform/common/Anchors.h"
#include "platform/common/TabOrder.h"
#include "platform/win32/FormImpl.h"

#include <commctrl.h>
#include <string>

namespace ui {

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD FormExStyle = 0;
// Control ids start above IDOK and IDCANCEL, which Enter and Escape send.
constexpr int FirstControlId = 100;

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

// The dialog manager makes a push button the default when Tab gives it the
// focus, and Enter then presses it. Here no button is the default, so the
// buttons refuse that style.
LRESULT CALLBACK RefuseDefaultStyle(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    if (message == BM_SETSTYLE && (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace

std::wstring Widen(std::string_view text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

TForm::TImpl::TImpl(TForm& form, const TFormDescription& description)
    : Form(form), Description(description), Dpi(GetDpiForSystem()) {
    const std::wstring className = L"T" + Widen(description.Name);
    const SIZE size = OuterSize();
    // Only the size: where the window opens is the system's choice.
    Window =
        CreateWindowExW(FormExStyle, WindowClass(className, &WindowProc),
                        Widen(description.Caption).c_str(), FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        size.cx, size.cy, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // The system DPI was a guess; the monitor the window landed on decides.
    const UINT dpi = GetDpiForWindow(Window);
    if (dpi != Dpi) {
        Dpi = dpi;
        const SIZE scaled = OuterSize();
        SetWindowPos(Window, nullptr, 0, 0, scaled.cx, scaled.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    int id = FirstControlId;
    for (const TControlDescription& row : description.Controls) {
        const bool isButton = row.Class == TControlClass::Button;
        const DWORD style =
            WS_CHILD | WS_VISIBLE |
            (isButton ? BS_PUSHBUTTON | WS_TABSTOP : LabelAlignment(row.Alignment) | SS_NOPREFIX);
        HWND child =
            CreateWindowExW(0, isButton ? L"BUTTON" : L"STATIC", Widen(row.Caption).c_str(), style,
                            0, 0, 0, 0, Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)),
                            GetModuleHandleW(nullptr), nullptr);
        if (isButton) {
            SetWindowSubclass(child, &RefuseDefaultStyle, 0, 0);
        }
        Controls.push_back({row, std::make_unique<TControl>(row), child});
    }
    // Tab moves through the children in z-order, so put them in tab order.
    for (const std::size_t index : detail::TabStopsInOrder(description.Controls)) {
        SetWindowPos(Controls[index].Window, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    UseDpi(Dpi);
}

TForm::TImpl::~TImpl() {
    if (Window != nullptr) {
        DestroyWindow(Window);
    }
}

SIZE TForm::TImpl::OuterSize() const {
    RECT bounds{0, 0, Scale(Description.ClientWidth), Scale(Description.ClientHeight)};
    AdjustWindowRectExForDpi(&bounds, FormStyle, FALSE, FormExStyle, Dpi);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void TForm::TImpl::UseDpi(UINT dpi) {
    Dpi = dpi;
    Font.reset(CreateFontW(-Scale(Description.Font.Height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS,
                           Widen(Description.Font.Name).c_str()));
    for (const TPlacedControl& placed : Controls) {
        SendMessageW(placed.Window, WM_SETFONT, reinterpret_cast<WPARAM>(Font.get()), TRUE);
    }
    PlaceControls();
}

void TForm::TImpl::PlaceControls() {
    RECT client{};
    GetClientRect(Window, &client);
    const detail::TSize designed{Scale(Description.ClientWidth), Scale(Description.ClientHeight)};
    const detail::TSize current{client.right, client.bottom};
    for (const TPlacedControl& placed : Controls) {
        const TBounds& at = placed.Description.Bounds;
        const TBounds bounds = detail::AnchoredBounds(
            {Scale(at.Left), Scale(at.Top), Scale(at.Width), Scale(at.Height)},
            placed.Description.Anchors, designed, current);
        MoveWindow(placed.Window, bounds.Left, bounds.Top, bounds.Width, bounds.Height, TRUE);
    }
}

void TForm::TImpl::FocusFirstTabStop() {
    if (HWND first = GetNextDlgTabItem(Window, nullptr, FALSE)) {
        SetFocus(first);
    }
}

void TForm::TImpl::MoveFocus(bool backwards) {
    if (HWND next = GetNextDlgTabItem(Window, GetFocus(), backwards ? TRUE : FALSE)) {
        SetFocus(next);
    }
}

LRESULT CALLBACK TForm::TImpl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TImpl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TImpl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT TForm::TImpl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        PlaceControls();
        return 0;
    case WM_COMMAND:
        // Matched by window, not id: Enter and Escape arrive as IDOK and
        // IDCANCEL from no window, and so press nothing.
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            for (const TPlacedControl& placed : Controls) {
                if (placed.Window == reinterpret_cast<HWND>(lParam) &&
                    placed.Description.OnClick.Assigned) {
                    placed.Description.OnClick.Invoke(Form, placed.Control.get());
                    return 0;
                }
            }
        }
        return 0;
    case DM_GETDEFID:
        return 0; // no default button
    case WM_NEXTDLGCTL:
        // Sent by the dialog manager for Tab; only dialog windows handle it
        // by themselves.
        if (LOWORD(lParam) != 0) {
            SetFocus(reinterpret_cast<HWND>(wParam));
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
            SetFocus(FocusBeforeDeactivation);
        } else {
            FocusFirstTabStop();
        }
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        UseDpi(LOWORD(wParam));
        SetWindowPos(Window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        if (Destroyed) {
            Destroyed();
        }
        return 0;
    case WM_NCDESTROY:
        Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

TForm::TForm(const TFormDescription& description)
    : Impl(std::make_unique<TImpl>(*this, description)) {}

TForm::~TForm() = default;

// Posted, so that a handler that closes the form returns before it goes.
void TForm::Close() {
    PostMessageW(Impl->Window, WM_CLOSE, 0, 0);
}

THandle TForm::Handle() const {
    return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(Impl->Window));
}

} // namespace ui
