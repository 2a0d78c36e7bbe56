// The Win32 side of a form: a top-level window and the native BUTTON and
// STATIC windows its description lists, laid out at the window's DPI. Shared
// by the form and the application, which runs the message loop.
#pragma once

#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>
#include <windows.h>

namespace ui {

struct TForm::TImpl {
    TImpl(TForm& form, const TFormDescription& description);
    ~TImpl();
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    int Scale(int designed) const { return MulDiv(designed, static_cast<int>(Dpi), 96); }
    SIZE OuterSize() const;
    void UseDpi(UINT dpi);
    void PlaceControls();
    void FocusFirstTabStop();
    void MoveFocus(bool backwards);

    struct TPlacedControl {
        const TControlDescription& Description;
        std::unique_ptr<TControl> Control; // what a handler receives as Sender
        HWND Window;                       // a child of the form's window
    };

    using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)>;

    TForm& Form;
    const TFormDescription& Description;
    UINT Dpi = 96;
    HWND Window = nullptr;
    TFontHandle Font{nullptr, &DeleteObject};
    std::vector<TPlacedControl> Controls;
    HWND FocusBeforeDeactivation = nullptr;
    std::function<void()> Destroyed;
};

// UTF-8, as the descriptions hold text, to the UTF-16 that Win32 takes.
std::wstring Widen(std::string_view text);

} // namespace ui
