// The web backend: a browser page, driven by Emscripten. It implements: the
// message loop (the page queues what the user does; the loop waits for it
// with Asyncify, so the page never blocks), the modal message box (a
// <dialog> the loop waits on in the same way), and the form (WebForm.cpp).
#include "common/Backend.h"
#include "web/WebPage.h"

#include <emscripten.h>

namespace ui::detail {

namespace {

// clang-format off
EM_ASYNC_JS(int, WaitForPageEvent, (), {
    return await SortDemoPage.nextEvent();
});

EM_ASYNC_JS(void, ShowPageMessageBox, (const char* text), {
    await SortDemoPage.showMessageBox(UTF8ToString(text));
});
// clang-format on

class TWebApplication final : public TApplicationBackend {
public:
    void RunLoop() override {
        QuitRequested = false;
        while (!QuitRequested) {
            DispatchPageEvent(NextPageEvent());
        }
    }

    void Quit() override { QuitRequested = true; }

    TMessageBoxResult ShowMessageBox(THandle /*owner*/, const wchar_t* text,
                                     const wchar_t* /*caption*/,
                                     TMessageBoxType /*type*/) override {
        ShowPageMessageBox(ToUtf8(text).c_str());
        return TMessageBoxResult::Ok;
    }

private:
    bool QuitRequested = false;
};

} // namespace

int NextPageEvent() {
    return WaitForPageEvent();
}

std::string ToUtf8(const wchar_t* text) {
    std::string utf8;
    for (; *text != L'\0'; ++text) {
        const auto code = static_cast<char32_t>(*text);
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (code >> 18));
            utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    return std::make_unique<TWebApplication>();
}

} // namespace ui::detail
