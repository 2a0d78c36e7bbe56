/*
 * Checks how a window's frame is made to fit a screen's work area. Each case pairs a frame with
 * one of two work areas, whose origins are not zero, so an answer measured from the screen's
 * corner instead of the area's would fail. The cases step from frames that fit, through one pixel
 * too large, to larger both ways.
 */
#include "common/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

using ui::TBounds;

struct TFitCase {
    // Becomes part of the test's name, so it must be unique here and hold no spaces.
    const char* Name;
    TBounds WorkArea;
    TBounds Frame;
    TBounds Expected;
};

// Below a 30-pixel panel on a 800 x 600 screen.
constexpr TBounds BelowAPanel{0, 30, 800, 570};
// Right of a 100-pixel dock and below a 50-pixel panel on the same screen.
constexpr TBounds RightOfADock{100, 50, 700, 550};

class FitFrame : public testing::TestWithParam<TFitCase> {};

TEST_P(FitFrame, ShrinksOnlyWhatDoesNotFitAndKeepsItInTheWorkArea) {
    EXPECT_EQ(ui::detail::FitFrame(GetParam().Frame, GetParam().WorkArea), GetParam().Expected);
}

// Once either dimension is too large, the position is corrected on both axes, even where the size
// fits. In TooTallAndPastTheRightEdge the height drops from 600 to 570 and Top goes to 30, while
// the unchanged width of 300 moves Left from 600 to 800 - 300 = 500.
INSTANTIATE_TEST_SUITE_P(
    Frames, FitFrame,
    testing::Values(
        TFitCase{"Inside", BelowAPanel, {100, 100, 300, 200}, {100, 100, 300, 200}},
        TFitCase{"ExactlyTheArea", BelowAPanel, {0, 30, 800, 570}, {0, 30, 800, 570}},
        // A window that fits stays where the window system put it.
        TFitCase{"FitsPastTheRightEdge", BelowAPanel, {600, 100, 300, 200}, {600, 100, 300, 200}},
        TFitCase{"OnePixelTooWide", BelowAPanel, {50, 50, 801, 200}, {0, 50, 800, 200}},
        TFitCase{"TooWideAndUnderThePanel", BelowAPanel, {50, 0, 900, 200}, {0, 30, 800, 200}},
        TFitCase{"OnePixelTooTall", BelowAPanel, {50, 50, 300, 571}, {50, 30, 300, 570}},
        TFitCase{
            "TooTallAndPastTheRightEdge", BelowAPanel, {600, 50, 300, 600}, {500, 30, 300, 570}},
        TFitCase{"LargerBothWays", BelowAPanel, {10, 40, 1500, 1200}, {0, 30, 800, 570}},
        TFitCase{"TooWideUnderTheDock", RightOfADock, {0, 60, 900, 200}, {100, 60, 700, 200}},
        TFitCase{"TooTallPastTheRightEdgeBesideADock",
                 RightOfADock,
                 {700, 0, 300, 700},
                 {500, 50, 300, 550}},
        TFitCase{
            "LargerBothWaysBesideADock", RightOfADock, {0, 0, 1500, 1200}, {100, 50, 700, 550}}),
    [](const testing::TestParamInfo<TFitCase>& info) { return info.param.Name; });

} // namespace
