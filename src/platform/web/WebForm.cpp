// A form on a browser page: the page's viewport is its client area, its
// caption the page's title, and each row of its description a <button> or a
// label element at its bounds in CSS pixels, which are the layout's 1/96
// inch. The browser scales them to the screen's density by itself.
#include "common/Dpi.h"
#include "common/FormCore.h"
#include "web/WebPage.h"

#include <emscripten.h>
#include <string>
#include <vector>

namespace ui::detail {

namespace {

// clang-format off
EM_JS(void, CreatePageForm, (const char* name, const char* caption), {
    SortDemoPage.createForm(UTF8ToString(name), UTF8ToString(caption));
});
EM_JS(void, CreatePageControl, (int index, bool button, const char* name, const char* caption,
                                const char* alignment), {
    SortDemoPage.createControl(index, button, UTF8ToString(name), UTF8ToString(caption),
                               UTF8ToString(alignment));
});
EM_JS(void, SetPageTabOrder, (const int* indices, int count), {
    SortDemoPage.setTabOrder(Array.from(HEAP32.subarray(indices >> 2, (indices >> 2) + count)));
});
EM_JS(void, SetPageFont, (const char* name, int points), {
    SortDemoPage.setFont(UTF8ToString(name), points);
});
EM_JS(int, PageClientWidth, (), { return SortDemoPage.clientWidth(); });
EM_JS(int, PageClientHeight, (), { return SortDemoPage.clientHeight(); });
EM_JS(void, MovePageControl, (int index, int left, int top, int width, int height), {
    SortDemoPage.moveControl(index, left, top, width, height);
});
EM_JS(void, ShowPageForm, (), { SortDemoPage.showForm(); });
EM_JS(void, ClosePageForm, (), { SortDemoPage.closeForm(); });
// clang-format on

const char* AlignmentName(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Left:
        return "left";
    case TAlignment::Center:
        return "center";
    case TAlignment::Right:
        return "right";
    }
    return "left";
}

class TWebForm;
TWebForm* PageForm = nullptr; // the one form the page shows

class TWebForm final : public TFormBackend {
public:
    explicit TWebForm(TFormCore& core) : Core(core) {
        const TFormDescription& description = core.Description();
        CreatePageForm(std::string(description.Name).c_str(),
                       std::string(description.Caption).c_str());
        PageForm = this;
    }

    ~TWebForm() override {
        if (PageForm == this) {
            PageForm = nullptr;
        }
    }

    void CreateControl(std::size_t index, const TControlDescription& row) override {
        CreatePageControl(static_cast<int>(index), row.Class == TControlClass::Button,
                          std::string(row.Name).c_str(), std::string(row.Caption).c_str(),
                          AlignmentName(row.Alignment));
    }

    void SetTabOrder(std::span<const std::size_t> tabStops) override {
        const std::vector<int> indices(tabStops.begin(), tabStops.end());
        SetPageTabOrder(indices.data(), static_cast<int>(indices.size()));
    }

    void SetFont(const TFont& font) override {
        SetPageFont(std::string(font.Name).c_str(), font.Size);
    }

    int Dpi() const override { return DesignDpi; }

    TSize ClientSize() const override { return {PageClientWidth(), PageClientHeight()}; }

    // The page is the whole of the window the browser gives it.
    TBounds Frame() const override { return {0, 0, PageClientWidth(), PageClientHeight()}; }
    TBounds WorkArea() const override { return Frame(); }
    void SetFrame(const TBounds& /*frame*/) override {}

    void MoveControl(std::size_t index, const TBounds& bounds) override {
        MovePageControl(static_cast<int>(index), bounds.Left, bounds.Top, bounds.Width,
                        bounds.Height);
    }

    void Show() override { ShowPageForm(); }

    // Queued, so that a handler that closes the form returns before it goes.
    void Close() override { ClosePageForm(); }

    THandle Handle() const override {
        return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(this));
    }

    void Dispatch(int event) {
        switch (event) {
        case Resized:
            Core.ClientResized();
            break;
        case CloseRequested:
            Core.Closed();
            break;
        default:
            Core.Clicked(static_cast<std::size_t>(event));
            break;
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
