#include "common/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

using ui::TBounds;

struct TFitCase {
    const char* Name;
    TBounds Frame;
    TBounds Expected;
};

// Below a 30-pixel panel on a 800 x 600 screen.
constexpr TBounds WorkArea{0, 30, 800, 570};

class FitFrame : public testing::TestWithParam<TFitCase> {};

TEST_P(FitFrame, ShrinksOnlyWhatDoesNotFitAndKeepsItInTheWorkArea) {
    EXPECT_EQ(ui::detail::FitFrame(GetParam().Frame, WorkArea), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FitFrame,
    testing::Values(TFitCase{"Inside", {100, 100, 300, 200}, {100, 100, 300, 200}},
                    TFitCase{"ExactlyTheArea", {0, 30, 800, 570}, {0, 30, 800, 570}},
                    // A window that fits stays where the window system put it.
                    TFitCase{"FitsPastTheRightEdge", {600, 100, 300, 200}, {600, 100, 300, 200}},
                    TFitCase{"OnePixelTooWide", {50, 50, 801, 200}, {0, 50, 800, 200}},
                    TFitCase{"TooWideAndUnderThePanel", {50, 0, 900, 200}, {0, 30, 800, 200}},
                    TFitCase{"OnePixelTooTall", {50, 50, 300, 571}, {50, 30, 300, 570}},
                    TFitCase{
                        "TooTallAndPastTheRightEdge", {600, 50, 300, 600}, {500, 30, 300, 570}},
                    TFitCase{"LargerBothWays", {10, 40, 1500, 1200}, {0, 30, 800, 570}}),
    [](const testing::TestParamInfo<TFitCase>& info) { return info.param.Name; });

} // namespace
