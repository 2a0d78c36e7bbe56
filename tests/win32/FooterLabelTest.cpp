// The real Win32 form in-process: at every density a monitor may have, the
// footer label's font (the one the label really uses) fits the label's
// height, so no pixel row of its text is cut. A density change reaches the
// form as it does when the window moves to another monitor.
#include "UnitMain.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

HWND FirstChildOfClass(HWND parent, const wchar_t* className) {
    struct TSearch {
        const wchar_t* ClassName;
        HWND Found = nullptr;
    } search{className};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM state) {
            auto* s = reinterpret_cast<TSearch*>(state);
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            if (lstrcmpiW(name, s->ClassName) == 0) {
                s->Found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

TEST(FooterLabel, TextFitsItsHeightAtEveryDensity) {
    ui::Application.Initialize();
    ui::Application.CreateForm(FormMain);
    auto* window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(FormMain->Handle()));
    HWND label = FirstChildOfClass(window, L"Static");
    ASSERT_NE(label, nullptr);

    for (const int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        RECT suggested{};
        GetWindowRect(window, &suggested);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));

        auto* font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        LOGFONTW face{};
        ASSERT_NE(GetObjectW(font, sizeof face, &face), 0);
        EXPECT_EQ(face.lfHeight, -MulDiv(8, dpi, 72)); // 8 points at this density

        HDC dc = GetDC(label);
        const HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(label, dc);
        RECT client{};
        GetClientRect(label, &client);
        EXPECT_EQ(client.bottom, MulDiv(13, dpi, 96));
        EXPECT_LE(metrics.tmHeight, client.bottom) << "the text is cut";
    }

    FormMain->Close();
    ui::Application.Run();
}

} // namespace
