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
    return await SortDemoPage.waitForEvent();
});

// wchar_t is UTF-32 in WebAssembly.
EM_ASYNC_JS(void, ShowPageMessageBox, (const wchar_t* text), {
    await SortDemoPage.waitForMessageBox(UTF32ToString(text));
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
        ShowPageMessageBox(text);
        return TMessageBoxResult::Ok;
    }

private:
    bool QuitRequested = false;
};

} // namespace

int NextPageEvent() {
    return WaitForPageEvent();
}

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    return std::make_unique<TWebApplication>();
}

} // namespace ui::detail
