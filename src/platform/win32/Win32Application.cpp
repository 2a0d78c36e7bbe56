#include "platform/win32/FormImpl.h"

#include <commctrl.h>

namespace ui {

TApplication Application;

// Win32 keeps the application's state in its windows and its message queue.
struct TApplication::TImpl {};

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    // Loads version 6 of the common controls, which the manifest asks for,
    // so that buttons are drawn in the system's visual style.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Impl = std::make_unique<TImpl>();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (Forms.empty()) {
        form->Impl->Destroyed = [] { PostQuitMessage(0); };
    }
    Forms.push_back(std::move(form));
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        ShowWindow(main->Impl->Window, SW_SHOWDEFAULT);
        UpdateWindow(main->Impl->Window);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // The dialog manager gives the form Tab, Shift+Tab and Space.
            HWND root = GetAncestor(message.hwnd, GA_ROOT);
            if (root == nullptr || IsDialogMessageW(root, &message) == FALSE) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    Forms.clear();
    Impl.reset();
}

} // namespace ui
