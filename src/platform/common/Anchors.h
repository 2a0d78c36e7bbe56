// Where an anchored control belongs once its form's client area has a new
// size. Shared by the backends so that resizing behaves the same everywhere.
#pragma once

#include "platform/Platform.h"

namespace ui::detail {

struct TSize {
    int Width = 0;
    int Height = 0;
};

// `designed` is the control's place in a client area of `designedClient`.
TBounds AnchoredBounds(const TBounds& designed, TAnchors anchors, TSize designedClient,
                       TSize client);

} // namespace ui::detail
