// The core's form on the headless backend, with a table of its own: focus
// follows the tab order rather than the order of the rows, a size that the
// window system reports while the form is still being made places nothing
// before every control exists, and the form opens at a size its screen holds.
#include "platform/Headless.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace headless = ui::headless;
using headless::TKey;
using ui::TControlClass;

class TShuffledForm : public ui::TForm {
public:
    TShuffledForm();
    void Pressed(ui::TObject* /*Sender*/) {}
};

// The rows are made in this order; Tab visits First, Second, Third.
constexpr ui::TControlDescription ShuffledControls[] = {
    {.Class = TControlClass::Label,
     .Name = "Footer",
     .Bounds = {10, 170, 100, 13},
     .Caption = "Footer"},
    {.Class = TControlClass::Button,
     .Name = "Third",
     .Bounds = {10, 70, 80, 25},
     .Caption = "Third",
     .TabOrder = 2,
     .OnClick = ui::Handler<&TShuffledForm::Pressed>},
    {.Class = TControlClass::Button,
     .Name = "First",
     .Bounds = {10, 10, 80, 25},
     .Caption = "First",
     .TabOrder = 0,
     .OnClick = ui::Handler<&TShuffledForm::Pressed>},
    {.Class = TControlClass::Button,
     .Name = "Second",
     .Bounds = {10, 40, 80, 25},
     .Caption = "Second",
     .TabOrder = 1,
     .OnClick = ui::Handler<&TShuffledForm::Pressed>},
};

constexpr ui::TFormDescription ShuffledDescription{
    .Name = "Shuffled",
    .Caption = "Shuffled",
    .ClientWidth = 200,
    .ClientHeight = 200,
    .Font = {.Name = "Tahoma", .Size = 8},
    .Controls = ShuffledControls,
};

TShuffledForm::TShuffledForm() : ui::TForm(ShuffledDescription) {}

class FormCore : public testing::Test {
protected:
    void SetUp() override { ui::Application.Initialize(); }

    void TearDown() override {
        headless::ReportSizeWhileCreating(false);
        headless::SetScreenSize(1920, 1080);
        if (ui::Application.MainForm() != nullptr) {
            headless::CloseWindow();
            ui::Application.Run();
        }
    }

    TShuffledForm* Form = nullptr;
};

TEST_F(FormCore, FocusFollowsTheTabOrderNotTheRows) {
    ui::Application.CreateForm(Form);
    std::vector<std::string> focus;
    auto record = [&] { headless::Post([&] { focus.emplace_back(headless::Focus()); }); };
    record();
    for (const TKey key : {TKey::Tab, TKey::Tab, TKey::Tab, TKey::ShiftTab}) {
        headless::Press(key);
        record();
    }
    headless::CloseWindow();
    ui::Application.Run();
    EXPECT_EQ(focus, (std::vector<std::string>{"First", "Second", "Third", "First", "Third"}));
}

TEST_F(FormCore, SizeReportedWhileMakingTheFormWaitsForEveryControl) {
    headless::ReportSizeWhileCreating(true);
    ASSERT_NO_THROW(ui::Application.CreateForm(Form)); // a move to a missing control throws
    const std::vector<headless::TControlState> controls = headless::Controls();
    ASSERT_EQ(controls.size(), std::size(ShuffledControls));
    for (std::size_t row = 0; row < controls.size(); ++row) {
        EXPECT_EQ(controls[row].Bounds, ShuffledControls[row].Bounds) << controls[row].Name;
    }
}

// The form is 200 x 200.
struct TScreenCase {
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    ui::TBounds Expected;
};

class FormOnScreen : public FormCore, public testing::WithParamInterface<TScreenCase> {};

TEST_P(FormOnScreen, OpensAtTheLargestSizeThatFits) {
    headless::SetScreenSize(GetParam().ScreenWidth, GetParam().ScreenHeight);
    ui::Application.CreateForm(Form);
    ui::TBounds frame;
    headless::Post([&] { frame = headless::MainFormFrame(); });
    headless::CloseWindow();
    ui::Application.Run();
    EXPECT_EQ(frame, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FormOnScreen,
    testing::Values(TScreenCase{"Fits", 1920, 1080, {0, 0, 200, 200}},
                    TScreenCase{"FitsExactly", 200, 200, {0, 0, 200, 200}},
                    TScreenCase{"OnePixelTooNarrow", 199, 200, {0, 0, 199, 200}},
                    TScreenCase{"OnePixelTooShort", 200, 199, {0, 0, 200, 199}}),
    [](const testing::TestParamInfo<TScreenCase>& info) { return info.param.Name; });

} // namespace
