// Where a window opens when its designed size may not fit its screen: where
// the window system puts it if it fits, else at the largest size that does,
// moved inside the screen's available area so that its title bar and every
// edge stay reachable.
#pragma once

#include "platform/Platform.h"

namespace ui::detail {

// `frame` is the window's outer bounds, decorations included, where the
// window system would put it; `workArea` is its screen less panels and
// taskbars. Both in the same coordinates.
TBounds FitFrame(const TBounds& frame, const TBounds& workArea);

} // namespace ui::detail
