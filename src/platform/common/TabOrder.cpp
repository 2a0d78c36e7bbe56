/*
 * Picks out the controls that take focus and sorts their row indices, leaving the descriptions
 * themselves untouched.
 */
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
    // Not std::ranges::sort: the web build's standard library lacks it.
    std::sort(tabStops.begin(), tabStops.end(), [&](std::size_t left, std::size_t right) {
        // Compares through the indices: rows with TabOrder 1, none, 0 give {2, 0}. Equal values
        // would come out in unspecified order.
        return controls[left].TabOrder < controls[right].TabOrder;
    });
    return tabStops;
}

} // namespace ui::detail
