// A form as a page's markup, in two lines: the page's title and the style
// that places each control, then the form's element with one element per
// control. Each control is placed in CSS pixels (the layout's 1/96 inch) and
// held to the edges it is anchored to by the browser itself, so the form is
// right at any size of the page. The elements come in the order the form is
// seen, row by row from the top and each row from the left, which is the
// order a screen reader reads in; Tab follows the description's tab order.
#include "common/Dpi.h"
#include "common/FormCore.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace ui::detail {

namespace {

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

// One axis of a control's place, by the edges it is anchored to: the
// distance to the near edge, to the far one, or to both (it stretches).
std::string Axis(int offset, int size, int client, bool nearEdge, bool farEdge, const char* near,
                 const char* far, const char* extent) {
    const int farOffset = client - offset - size;
    if (nearEdge && farEdge) {
        return std::string(near) + ":" + Pixels(offset) + ";" + extent + ":calc(100% - " +
               Pixels(offset + farOffset) + ");";
    }
    const std::string edge = farEdge ? std::string(far) + ":" + Pixels(farOffset)
                                     : std::string(near) + ":" + Pixels(offset);
    return edge + ";" + extent + ":" + Pixels(size) + ";";
}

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

class TMarkupForm final : public TFormBackend {
public:
    explicit TMarkupForm(const TFormCore& core)
        : Description(core.Description()), Bounds(Description.Controls.size()),
          TabPositions(Description.Controls.size(), NoTabStop) {}

    void CreateControl(std::size_t /*index*/, const TControlDescription& /*row*/) override {}

    void SetTabOrder(std::span<const std::size_t> tabStops) override {
        for (std::size_t position = 0; position < tabStops.size(); ++position) {
            TabPositions[tabStops[position]] = static_cast<int>(position);
        }
    }

    void SetFont(const TFont& font) override { Font = font; }

    int Dpi() const override { return DesignDpi; }
    TSize ClientSize() const override { return {Description.ClientWidth, Description.ClientHeight}; }
    TBounds Frame() const override { return {0, 0, Description.ClientWidth, Description.ClientHeight}; }
    TBounds WorkArea() const override { return Frame(); }
    void SetFrame(const TBounds& /*frame*/) override {}

    void MoveControl(std::size_t index, const TBounds& bounds) override { Bounds[index] = bounds; }

    void Show() override {
        std::string style = "body{font:" + std::to_string(Font.Size) + "pt \"" +
                            Escaped(Font.Name) + "\",sans-serif}";
        std::string elements;
        for (const std::size_t index : SeenOrder()) {
            const TControlDescription& row = Description.Controls[index];
            const TBounds& at = Bounds[index];
            const std::string id = Escaped(row.Name);
            style += "#" + id + "{" +
                     Axis(at.Left, at.Width, Description.ClientWidth, Has(row.Anchors, TAnchors::Left),
                          Has(row.Anchors, TAnchors::Right), "left", "right", "width") +
                     Axis(at.Top, at.Height, Description.ClientHeight, Has(row.Anchors, TAnchors::Top),
                          Has(row.Anchors, TAnchors::Bottom), "top", "bottom", "height");
            const std::string attributes =
                " id=\"" + id + "\" data-index=\"" + std::to_string(index) + "\"";
            if (row.Class == TControlClass::Button) {
                style += "}";
                elements += "<button type=\"button\"" + attributes + " tabindex=\"" +
                            std::to_string(TabPositions[index] + 1) + "\">" + Escaped(row.Caption) +
                            "</button>";
            } else {
                style += std::string("text-align:") + AlignmentName(row.Alignment) + "}";
                elements += "<div class=\"label\"" + attributes + ">" + Escaped(row.Caption) + "</div>";
            }
        }
        std::printf("<title>%s</title><style>%s</style>\n", Escaped(Description.Caption).c_str(),
                    style.c_str());
        std::printf("<div id=\"form\" data-name=\"%s\" role=\"main\" aria-label=\"%s\">%s</div>\n",
                    Escaped(Description.Name).c_str(), Escaped(Description.Caption).c_str(),
                    elements.c_str());
    }

    void Close() override {}

    THandle Handle() const override {
        return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(this));
    }

private:
    // Row by row from the top, each row from the left.
    std::vector<std::size_t> SeenOrder() const {
        std::vector<std::size_t> order(Bounds.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
            return std::pair(Bounds[a].Top, Bounds[a].Left) < std::pair(Bounds[b].Top, Bounds[b].Left);
        });
        return order;
    }

    const TFormDescription& Description;
    std::vector<TBounds> Bounds;
    std::vector<int> TabPositions;
    TFont Font{};
};

} // namespace

std::unique_ptr<TFormBackend> CreateFormBackend(TFormCore& form) {
    return std::make_unique<TMarkupForm>(form);
}

} // namespace ui::detail
