// A form on a browser page. The page has it from its first paint: the build
// wrote it into the page from the same description, with the markup backend,
// each row a <button> or a label element held at its anchors in CSS pixels
// (the layout's 1/96 inch), which the browser scales to the screen's density
// and keeps in place as the page's size changes. So the form here adopts what
// the page shows, and places nothing itself; its caption is the page's title.
#include "common/Dpi.h"
#include "common/FormCore.h"
#include "web/WebPage.h"

#include <emscripten.h>
#include <string>
#include <vector>

namespace ui::detail {

namespace {

// clang-format off
EM_JS(void, AdoptPageForm, (), { SortDemoPage.adoptForm(); });
EM_JS(void, AdoptPageControl, (int index, const char* name), {
    SortDemoPage.adoptControl(index, UTF8ToString(name));
});
EM_JS(void, SetPageTabOrder, (const int* indices, int count), {
    SortDemoPage.setTabOrder(Array.from(HEAP32.subarray(indices >> 2, (indices >> 2) + count)));
});
EM_JS(int, PageClientWidth, (), { return SortDemoPage.clientWidth(); });
EM_JS(int, PageClientHeight, (), { return SortDemoPage.clientHeight(); });
EM_JS(void, ShowPageForm, (), { SortDemoPage.showForm(); });
EM_JS(void, ClosePageForm, (), { SortDemoPage.closeForm(); });
// clang-format on

class TWebForm;
TWebForm* PageForm = nullptr; // the one form the page shows

class TWebForm final : public TFormBackend {
public:
    explicit TWebForm(TFormCore& core) : Core(core) {
        AdoptPageForm();
        PageForm = this;
    }

    ~TWebForm() override {
        if (PageForm == this) {
            PageForm = nullptr;
        }
    }

    // Throws into the page, which then stops with an internal error, should
    // it not show this row's control: it would be a page of another build.
    void CreateControl(std::size_t index, const TControlDescription& row) override {
        AdoptPageControl(static_cast<int>(index), std::string(row.Name).c_str());
    }

    void SetTabOrder(std::span<const std::size_t> tabStops) override {
        const std::vector<int> indices(tabStops.begin(), tabStops.end());
        SetPageTabOrder(indices.data(), static_cast<int>(indices.size()));
    }

    // The page's style has it.
    void SetFont(const TFont& /*font*/) override {}

    int Dpi() const override { return DesignDpi; }

    TSize ClientSize() const override { return {PageClientWidth(), PageClientHeight()}; }

    // The page is the whole of the window the browser gives it.
    TBounds Frame() const override { return {0, 0, PageClientWidth(), PageClientHeight()}; }
    TBounds WorkArea() const override { return Frame(); }
    void SetFrame(const TBounds& /*frame*/) override {}

    // The browser keeps each control at its anchors.
    void MoveControl(std::size_t /*index*/, const TBounds& /*bounds*/) override {}

    void Show() override { ShowPageForm(); }

    // Queued, so that a handler that closes the form returns before it goes.
    void Close() override { ClosePageForm(); }

    THandle Handle() const override {
        return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(this));
    }

    void Dispatch(int event) {
        if (event == CloseRequested) {
            Core.Closed();
        } else {
            Core.Clicked(static_cast<std::size_t>(event));
        }
    }

private:
    TFormCore& Core;
};

} // namespace

void DispatchPageEvent(int event) {
    if (PageForm != nullptr) {
        PageForm->Dispatch(event);
    }
}

std::unique_ptr<TFormBackend> CreateFormBackend(TFormCore& form) {
    return std::make_unique<TWebForm>(form);
}

} // namespace ui::detail
