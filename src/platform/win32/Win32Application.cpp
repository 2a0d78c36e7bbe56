// The application on the Win32 API: the message loop with the dialog
// manager's keyboard handling, and the system's own message box.
// clang-format off
#include <windows.h> // first: the layer's names must survive its macros
// clang-format on
#include "common/Backend.h"

#include <commctrl.h>

namespace ui::detail {

namespace {

class TWin32Application final : public TApplicationBackend {
public:
    void RunLoop() override {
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

    void Quit() override { PostQuitMessage(0); }

    TMessageBoxResult ShowMessageBox(THandle owner, const wchar_t* text, const wchar_t* caption,
                                     TMessageBoxType type) override {
        return static_cast<TMessageBoxResult>(
            ::MessageBoxW(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner)), text, caption,
                          static_cast<UINT>(type)));
    }
};

} // namespace

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    // Loads version 6 of the common controls, which the manifest asks for,
    // so that buttons are drawn in the system's visual style.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return std::make_unique<TWin32Application>();
}

} // namespace ui::detail
