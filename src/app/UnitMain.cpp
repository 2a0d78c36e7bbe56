#include "app/UnitMain.h"

TFormMain* FormMain = nullptr;
sorting::TSoftArray SoftArray{};

namespace {

using ui::TAlignment;
using ui::TAnchors;
using ui::TControlClass;

// clang-format off
constexpr ui::TControlDescription FormMainControls[] = {
//   Class                 Name            Left Top  Wid  Hgt  Anchors
//   Caption                                  Alignment           TabOrder       OnClick
    {TControlClass::Label,  "Label1",       {397, 593, 309, 13}, TAnchors::Right | TAnchors::Bottom,
     "Exchange sort of 1000 random integers", TAlignment::Right,  ui::NoTabStop, {}},
    {TControlClass::Button, "ButtonCancel", {623,  39,  83, 25}, TAnchors::Top | TAnchors::Right,
     "Cancel",                                TAlignment::Center, 0,             ui::Handler<&TFormMain::ButtonCancelClick>},
    {TControlClass::Button, "ButtonOk",     {623,   8,  83, 25}, TAnchors::Top | TAnchors::Right,
     "Ok",                                    TAlignment::Center, 1,             ui::Handler<&TFormMain::ButtonOkClick>},
    {TControlClass::Button, "btnSoftArray", {529, 129, 177, 25}, TAnchors::Top | TAnchors::Right,
     "Fill, sort and check array",            TAlignment::Center, 2,             ui::Handler<&TFormMain::btnSoftArrayClick>},
};

// Name, caption, client width and height at 96 DPI, font, controls.
constexpr ui::TFormDescription FormMainDescription{"FormMain", "Sort Demo", 714, 614, {"Tahoma", 11},
                                                   FormMainControls};
// clang-format on

} // namespace

TFormMain::TFormMain() : ui::TForm(FormMainDescription) {}

void TFormMain::ButtonCancelClick(ui::TObject* /*Sender*/) {
    Close();
}

void TFormMain::ButtonOkClick(ui::TObject* /*Sender*/) {
    Close();
}

void TFormMain::btnSoftArrayClick(ui::TObject* /*Sender*/) {
    sorting::FillArray(SoftArray, ui::Random);
    sorting::ExchangeSort(SoftArray);
    const wchar_t* verdict = IsArraySorted() ? L"Array is sorted." : L"Array is unsorted.";
    ui::MessageBoxW(Handle(), verdict, L"", ui::MB_OK);
}

bool TFormMain::IsArraySorted() const {
    return sorting::IsNonDecreasing(SoftArray);
}
