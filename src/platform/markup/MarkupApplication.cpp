// The markup backend: the form written out as HTML for a browser page, from
// the same description and core as every window system. It implements: a
// loop that ends at once, since a page's markup takes no input, and a form
// (MarkupForm.cpp) that writes itself to standard output when it is shown.
#include "common/Backend.h"

namespace ui::detail {

namespace {

class TMarkupApplication final : public TApplicationBackend {
public:
    void RunLoop() override {}
    void Quit() override {}

    // Nothing is clicked in markup.
    TMessageBoxResult ShowMessageBox(THandle /*owner*/, const wchar_t* /*text*/,
                                     const wchar_t* /*caption*/,
                                     TMessageBoxType /*type*/) override {
        return TMessageBoxResult::Ok;
    }
};

} // namespace

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    return std::make_unique<TMarkupApplication>();
}

} // namespace ui::detail
