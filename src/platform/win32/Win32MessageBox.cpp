/*
 * Shows the system's message box over the owner's window and returns the button's code.
 */
#include "platform/Platform.h"

#include <windows.h>

namespace ui {

int MessageBoxW(THandle owner, const wchar_t* text, const wchar_t* caption, unsigned type) {
    return ::MessageBoxW(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner)), text, caption,
                         type);
}

} // namespace ui
