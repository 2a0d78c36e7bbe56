/*
 * Checks how a control's rectangle follows the client area when that changes size. Each case
 * supplies the anchored edges, a new client size and the rectangle that must result. One
 * parameterized test runs them all from the same designed rectangle and client size, so cases
 * differ only in those inputs.
 */
#include "common/Anchors.h"

#include <gtest/gtest.h>

namespace {

using ui::TAnchors;
using ui::TBounds;

struct TAnchorCase {
    const char* Name;
    TAnchors Anchors;
    ui::detail::TSize Client;
    TBounds Expected;
};

// Right of this rectangle 400 - 100 - 80 = 220 pixels stay free, and below it 300 - 50 - 20 = 230;
// the expected values depend on these gaps.
constexpr TBounds Designed{100, 50, 80, 20};
constexpr ui::detail::TSize DesignedClient{400, 300};

class AnchoredBounds : public testing::TestWithParam<TAnchorCase> {};

TEST_P(AnchoredBounds, KeepsTheDistanceToTheAnchoredEdges) {
    const TAnchorCase& c = GetParam();
    EXPECT_EQ(ui::detail::AnchoredBounds(Designed, c.Anchors, DesignedClient, c.Client),
              c.Expected);
}

// Growing to 500 x 350 adds 100 and 50. With Right but not Left, Left moves from 100 to 200; with
// both, Width stretches from 80 to 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredBounds,
    testing::Values(
        TAnchorCase{
            "TopRightGrown", TAnchors::Top | TAnchors::Right, {500, 350}, {200, 50, 80, 20}},
        TAnchorCase{
            "TopRightShrunk", TAnchors::Top | TAnchors::Right, {350, 250}, {50, 50, 80, 20}},
        TAnchorCase{
            "RightBottomGrown", TAnchors::Right | TAnchors::Bottom, {500, 350}, {200, 100, 80, 20}},
        TAnchorCase{
            "RightBottomShrunk", TAnchors::Right | TAnchors::Bottom, {390, 280}, {90, 30, 80, 20}},
        TAnchorCase{"TopLeftStays", TAnchors::Top | TAnchors::Left, {500, 350}, Designed},
        TAnchorCase{"NoneStays", TAnchors::None, {500, 350}, Designed},
        TAnchorCase{"AllEdgesStretch",
                    TAnchors::Left | TAnchors::Top | TAnchors::Right | TAnchors::Bottom,
                    {500, 350},
                    {100, 50, 180, 70}},
        TAnchorCase{"DesignedSizeUnchanged", TAnchors::Right | TAnchors::Bottom, DesignedClient,
                    Designed}),
    [](const auto& info) { return info.param.Name; });

} // namespace
