// The program on the headless backend: its layout table, focus and keyboard,
// the sort button's message box and draws, and whole runs from start-up to
// exit code, with no display and no toolkit.
#include "UnitMain.h"
#include "common/RandomGenerator.h"
#include "platform/Headless.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The program's entry, built into this test under another name.
int SortDemoEntry();

namespace {

namespace headless = ui::headless;
using headless::TKey;

// A run started as the entry starts it, up to the loop; each test queues its
// input and runs the loop.
class FormMainRun : public testing::Test {
protected:
    // The first form created becomes the main form and is stored in FormMain, which every test
    // here uses. The fatal check skips the test body if that did not happen, though TearDown still
    // runs.
    void SetUp() override {
        ui::Application.Initialize();
        ui::Application.MainFormOnTaskBar = true;
        ui::Application.CreateForm(FormMain);
        ASSERT_EQ(ui::Application.MainForm(), FormMain);
    }

    void TearDown() override {
        // A test that ran its loop to the end has no main form left. For the others a close is
        // queued and delivered here, so that the next SetUp does not start with this form still
        // open.
        if (ui::Application.MainForm() != nullptr) {
            headless::CloseWindow();
            ui::Application.Run();
        }
    }

    // Delivers the queued input; true when the loop ended because the main
    // form closed rather than because the input ran out.
    static bool RunEndsByClosing() {
        ui::Application.Run();
        // Both conditions matter: running out of input also ends the loop, and a null main form
        // shows that the form really went away.
        return !headless::Stalled() && ui::Application.MainForm() == nullptr;
    }
};

// Declared first, so it runs before any press has touched the array.
TEST_F(FormMainRun, ArrayStartsZeroFilledAndInOrder) {
    EXPECT_TRUE(std::all_of(std::begin(SoftArray), std::end(SoftArray),
                            [](std::int32_t value) { return value == 0; }));
    // A thousand equal zeros must count as sorted, so equal neighbours are in order.
    EXPECT_TRUE(FormMain->IsArraySorted());

    // With 1 at index 500 and 0 at 501, that pair alone is out of order. The array is shared by
    // the tests, so the zero is put back afterwards.
    SoftArray[500] = 1; // one descent anywhere makes it unsorted
    EXPECT_FALSE(FormMain->IsArraySorted());
    SoftArray[500] = 0;
}

TEST_F(FormMainRun, ControlsFollowTheTable) {
    const struct {
        const char* Name;
        ui::TControlClass Class;
        const char* Caption;
        ui::TBounds Bounds;
    } expected[] = {
        {"Label1",
         ui::TControlClass::Label,
         "Exchange sort of 1000 random integers",
         {397, 593, 309, 13}},
        {"ButtonCancel", ui::TControlClass::Button, "Cancel", {623, 39, 83, 25}},
        {"ButtonOk", ui::TControlClass::Button, "Ok", {623, 8, 83, 25}},
        {"btnSoftArray",
         ui::TControlClass::Button,
         "Fill, sort and check array",
         {529, 129, 177, 25}},
    };
    const std::vector<headless::TControlState> controls = headless::Controls();
    // A fatal check, because the loop below indexes the expected rows by the number of controls
    // found.
    ASSERT_EQ(controls.size(), std::size(expected)); // in creation order
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(controls[i].Name, expected[i].Name);
        EXPECT_EQ(controls[i].Class, expected[i].Class);
        EXPECT_EQ(controls[i].Caption, expected[i].Caption);
        EXPECT_EQ(controls[i].Bounds, expected[i].Bounds);
    }
}

TEST_F(FormMainRun, AnchorsKeepDistancesToTheEdges) {
    const struct {
        int Width;
        int Height;
    } sizes[] = {{1000, 800}, {600, 400}};
    std::vector<std::vector<headless::TControlState>> seen;
    for (const auto& size : sizes) {
        headless::Resize(size.Width, size.Height);
        // The snapshot is queued behind its resize and taken inside the loop; reading the controls
        // here directly would show them before the resize was delivered.
        headless::Post([&] { seen.push_back(headless::Controls()); });
    }
    headless::CloseWindow();
    ASSERT_TRUE(RunEndsByClosing());

    ASSERT_EQ(seen.size(), std::size(sizes));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The table's positions hold for a client area of 714 by 614. At 1000 by 800, dx is 286
        // and dy is 186, so the label moves to (683, 779) and its right edge, 992, stays 8 short
        // of the window's. The buttons move only sideways, since they keep their distance to the
        // top.
        const int dx = sizes[i].Width - 714;
        const int dy = sizes[i].Height - 614;
        SCOPED_TRACE(sizes[i].Width);
        EXPECT_EQ(seen[i][0].Bounds, (ui::TBounds{397 + dx, 593 + dy, 309, 13}));
        EXPECT_EQ(seen[i][1].Bounds, (ui::TBounds{623 + dx, 39, 83, 25}));
        EXPECT_EQ(seen[i][2].Bounds, (ui::TBounds{623 + dx, 8, 83, 25}));
        EXPECT_EQ(seen[i][3].Bounds, (ui::TBounds{529 + dx, 129, 177, 25}));
    }
}

TEST_F(FormMainRun, OpensReachableOnASmallScreen) {
    headless::SetScreenSize(640, 480);
    ui::TBounds frame;
    std::vector<headless::TControlState> controls;
    headless::Post([&] {
        frame = headless::MainFormFrame();
        controls = headless::Controls();
    });
    headless::Click("ButtonOk");
    const bool closed = RunEndsByClosing();
    // The screen size outlives the run, so it is restored before the checks: the fatal one below
    // could return early and leave the small screen to later tests.
    headless::SetScreenSize(1920, 1080);

    EXPECT_TRUE(closed);
    EXPECT_EQ(frame, (ui::TBounds{0, 0, 640, 480}));
    ASSERT_EQ(controls.size(), 4U);
    // The window is 714 - 640 = 74 narrower and 614 - 480 = 134 shorter than the table's. Ok lands
    // at x = 549 and ends at 632, again 8 from the right edge.
    EXPECT_EQ(controls[2].Bounds, (ui::TBounds{623 - 74, 8, 83, 25})); // Ok, by the right edge
    EXPECT_EQ(controls[0].Bounds, (ui::TBounds{397 - 74, 593 - 134, 309, 13}));
}

TEST_F(FormMainRun, FocusStartsOnCancelAndTabFollowsTheTable) {
    std::vector<std::string> focus;
    // Each call queues one reading of the focus between the key presses, so four keys give five
    // entries. The third Tab wraps round to Cancel, and Shift+Tab wraps back; the label never
    // takes focus.
    auto record = [&] { headless::Post([&] { focus.emplace_back(headless::Focus()); }); };
    record();
    for (const TKey key : {TKey::Tab, TKey::Tab, TKey::Tab, TKey::ShiftTab}) {
        headless::Press(key);
        record();
    }
    headless::CloseWindow();
    ASSERT_TRUE(RunEndsByClosing());
    EXPECT_EQ(focus, (std::vector<std::string>{"ButtonCancel", "ButtonOk", "btnSoftArray",
                                               "ButtonCancel", "btnSoftArray"}));
}

TEST_F(FormMainRun, SortButtonReportsInAnOwnedModalBox) {
    // Taken now because the main form is gone by the time the box's owner is checked.
    const ui::THandle main = FormMain->Handle();
    // Each flag starts at the value that fails its check, so a probe that never ran cannot pass
    // unnoticed.
    bool boxUpAfterPress = false;
    bool openWhileBoxUp = false;
    bool boxUpAfterEnter = true;
    headless::Click("btnSoftArray");
    headless::Post([&] { boxUpAfterPress = headless::MessageBoxUp(); });
    headless::Click("ButtonOk"); // the owner takes no input while the box is up
    headless::Post([&] { openWhileBoxUp = headless::MainFormVisible(); });
    headless::Press(TKey::Enter);
    headless::Post([&] { boxUpAfterEnter = headless::MessageBoxUp(); });
    headless::CloseWindow();
    ASSERT_TRUE(RunEndsByClosing());

    EXPECT_TRUE(boxUpAfterPress);
    EXPECT_TRUE(openWhileBoxUp);
    EXPECT_FALSE(boxUpAfterEnter);
    ASSERT_EQ(headless::MessageBoxes().size(), 1U);
    const headless::TMessageBoxRecord& box = headless::MessageBoxes().front();
    EXPECT_EQ(box.Owner, main);
    EXPECT_EQ(box.Text, L"Array is sorted.");
    EXPECT_EQ(box.Caption, L"");
    EXPECT_EQ(box.Type, ui::TMessageBoxType::Ok);
    EXPECT_TRUE(std::is_sorted(std::begin(SoftArray), std::end(SoftArray)));
}

// Follows the process's generator with a copy: each press must make exactly
// 1000 draws below 10000, continuing one sequence (no reseeding, no restart).
TEST_F(FormMainRun, EachPressSortsTheNextThousandDraws) {
    // The copy is taken before the first press and keeps its state across both comparisons, so the
    // second array must match draws 1001 to 2000. One draw too many in the first press would shift
    // them.
    ui::detail::TRandomGenerator twin = ui::detail::ProcessGenerator();
    std::vector<sorting::TSoftArray> pressed;
    for (int press = 0; press < 2; ++press) {
        headless::Click("btnSoftArray");
        headless::Press(TKey::Enter);
        // Stores a copy of the array, which the next press overwrites.
        headless::Post([&] { pressed.push_back(SoftArray); });
    }
    headless::CloseWindow();
    ASSERT_TRUE(RunEndsByClosing());

    ASSERT_EQ(pressed.size(), 2U);
    for (const sorting::TSoftArray& values : pressed) {
        sorting::TSoftArray expected{};
        for (std::int32_t& value : expected) {
            value = static_cast<std::int32_t>(twin.Below(10000));
        }
        // Comparing with the sorted draws also shows that no value was lost or duplicated, which a
        // check of the order alone would miss.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(values, expected);
    }
    // A generator that repeated itself would repeat in the twin too and pass the comparisons
    // above; this catches it.
    EXPECT_NE(pressed[0], pressed[1]);
}

TEST_F(FormMainRun, KeysOnTheFocusedButton) {
    std::vector<bool> visible;
    auto record = [&] { headless::Post([&] { visible.push_back(headless::MainFormVisible()); }); };
    headless::Press(TKey::Escape); // on Cancel: presses nothing
    record();
    headless::Press(TKey::ShiftTab); // to the sort button
    headless::Press(TKey::Enter);
    headless::Press(TKey::Escape); // dismisses the box
    headless::Press(TKey::Space);
    // This second Space goes to the box the first one opened and dismisses it, so it adds no third
    // box.
    headless::Press(TKey::Space);
    record();
    headless::CloseWindow();
    ASSERT_TRUE(RunEndsByClosing());
    EXPECT_EQ(visible, (std::vector<bool>{true, true}));
    EXPECT_EQ(headless::MessageBoxes().size(), 2U); // Enter and Space each pressed it
}

// Name becomes the end of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct TCloseCase {
    const char* Name;
    std::function<void()> Input;
};

// Has no set-up of its own, because the entry creates the form itself.
class ProgramRun : public testing::TestWithParam<TCloseCase> {};

TEST_P(ProgramRun, EndsWithExitCodeZero) {
    // Queued before the entry is called, since the entry returns only when the run is over.
    GetParam().Input();
    EXPECT_EQ(SortDemoEntry(), 0);
    EXPECT_FALSE(headless::Stalled());
}

INSTANTIATE_TEST_SUITE_P(
    Closes, ProgramRun,
    testing::Values(TCloseCase{"Ok", [] { headless::Click("ButtonOk"); }},
                    TCloseCase{"Cancel", [] { headless::Click("ButtonCancel"); }},
                    TCloseCase{"SpaceOnCancel", [] { headless::Press(TKey::Space); }},
                    TCloseCase{"EnterOnOk",
                               [] {
                                   // Focus starts on Cancel, so a single Tab reaches Ok.
                                   headless::Press(TKey::Tab);
                                   headless::Press(TKey::Enter);
                               }},
                    TCloseCase{"CloseBox", [] { headless::CloseWindow(); }},
                    TCloseCase{"OkAfterAPress",
                               [] {
                                   headless::Click("btnSoftArray");
                                   // Dismisses the box first; while it is up, the click on Ok
                                   // would have no effect.
                                   headless::Press(TKey::Enter);
                                   headless::Click("ButtonOk");
                               }}),
    [](const auto& info) { return info.param.Name; });

} // namespace
