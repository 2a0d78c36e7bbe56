/*
 * Describes the main window as constant data and carries out its three buttons. The constructor
 * hands the description to ui::TForm, which creates the controls and routes each click to the
 * handler named in its row. The sort button works in place on the global SoftArray: fill, sort,
 * scan, then show the verdict. The other two just close the form.
 */
#include "UnitMain.h"

TFormMain* FormMain = nullptr;
sorting::TSoftArray SoftArray{};

namespace {

using ui::TAlignment;
using ui::TAnchors;
using ui::TControlClass;

// Bounds are for the 714 by 614 client area below. The label ends at 397 + 309 = 706, 8 short of
// the right edge; anchored right and bottom, it moves to Left 497 when the client grows 100 wider
// at 96 DPI.
constexpr ui::TControlDescription FormMainControls[] = {
    {.Class = TControlClass::Label,
     .Name = "Label1",
     .Bounds = {.Left = 397, .Top = 593, .Width = 309, .Height = 13},
     .Anchors = TAnchors::Right | TAnchors::Bottom,
     .Caption = "Exchange sort of 1000 random integers",
     .Alignment = TAlignment::Right},
    {.Class = TControlClass::Button,
     .Name = "ButtonCancel",
     .Bounds = {.Left = 623, .Top = 39, .Width = 83, .Height = 25},
     .Anchors = TAnchors::Top | TAnchors::Right,
     .Caption = "Cancel",
     .TabOrder = 0,
     .OnClick = ui::Handler<&TFormMain::ButtonCancelClick>},
    {.Class = TControlClass::Button,
     .Name = "ButtonOk",
     .Bounds = {.Left = 623, .Top = 8, .Width = 83, .Height = 25},
     .Anchors = TAnchors::Top | TAnchors::Right,
     .Caption = "Ok",
     .TabOrder = 1,
     .OnClick = ui::Handler<&TFormMain::ButtonOkClick>},
    {.Class = TControlClass::Button,
     .Name = "btnSoftArray",
     .Bounds = {.Left = 529, .Top = 129, .Width = 177, .Height = 25},
     .Anchors = TAnchors::Top | TAnchors::Right,
     .Caption = "Fill, sort and check array",
     .TabOrder = 2,
     .OnClick = ui::Handler<&TFormMain::btnSoftArrayClick>},
};

constexpr ui::TFormDescription FormMainDescription{
    .Name = "FormMain",
    .Caption = "Sort Demo",
    .ClientWidth = 714,
    .ClientHeight = 614,
    .Font = {.Name = "Tahoma", .Size = 8},
    .Controls = FormMainControls,
};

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
    // The call needs the application's backend, which exists from Initialize until Run finishes.
    ui::MessageBoxW(Handle(), verdict, L"", ui::TMessageBoxType::Ok);
}

bool TFormMain::IsArraySorted() const {
    return sorting::IsNonDecreasing(SoftArray);
}
