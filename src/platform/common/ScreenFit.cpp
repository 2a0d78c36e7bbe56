#include "common/ScreenFit.h"

#include <algorithm>

namespace ui::detail {

TBounds FitFrame(const TBounds& frame, const TBounds& workArea) {
    if (frame.Width <= workArea.Width && frame.Height <= workArea.Height) {
        return frame; // where it goes is the window system's choice
    }
    // No larger than the area, then inside it, moved as little as it can be.
    const int width = std::min(frame.Width, workArea.Width);
    const int height = std::min(frame.Height, workArea.Height);
    return {std::clamp(frame.Left, workArea.Left, workArea.Left + workArea.Width - width),
            std::clamp(frame.Top, workArea.Top, workArea.Top + workArea.Height - height), width,
            height};
}

} // namespace ui::detail
