// Which controls of a form take focus, in the order Tab visits them. Shared by
// the backends, which each apply it in their own way.
#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <vector>

namespace ui::detail {

// Indices into `controls` of the tab stops, lowest TabOrder first.
std::vector<std::size_t> TabStopsInOrder(std::span<const TControlDescription> controls);

} // namespace ui::detail
