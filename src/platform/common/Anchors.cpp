#include "common/Anchors.h"

namespace ui::detail {

namespace {

struct TSpan {
    int Start;
    int Length;
};

// One axis: anchored to both edges the control stretches with the form, to the
// far edge only it moves with it, otherwise it keeps its designed place.
TSpan AnchoredSpan(TSpan designed, bool nearEdge, bool farEdge, int growth) {
    if (farEdge && nearEdge) {
        return {designed.Start, designed.Length + growth};
    }
    if (farEdge) {
        return {designed.Start + growth, designed.Length};
    }
    return designed;
}

} // namespace

TBounds AnchoredBounds(const TBounds& designed, TAnchors anchors, TSize designedClient,
                       TSize client) {
    const TSpan horizontal =
        AnchoredSpan({designed.Left, designed.Width}, Has(anchors, TAnchors::Left),
                     Has(anchors, TAnchors::Right), client.Width - designedClient.Width);
    const TSpan vertical =
        AnchoredSpan({designed.Top, designed.Height}, Has(anchors, TAnchors::Top),
                     Has(anchors, TAnchors::Bottom), client.Height - designedClient.Height);
    return {horizontal.Start, vertical.Start, horizontal.Length, vertical.Length};
}

} // namespace ui::detail
