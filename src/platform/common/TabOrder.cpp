#include "common/TabOrder.h"

#include <algorithm>

namespace ui::detail {

std::vector<std::size_t> TabStopsInOrder(std::span<const TControlDescription> controls) {
    std::vector<std::size_t> tabStops;
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (controls[index].TabOrder != NoTabStop) {
            tabStops.push_back(index);
        }
    }
    std::ranges::sort(tabStops, {}, [&](std::size_t index) { return controls[index].TabOrder; });
    return tabStops;
}

} // namespace ui::detail
