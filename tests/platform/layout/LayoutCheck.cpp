// Compiled once per LAYOUT_CASE by the tests: case 0 is a sound layout and
// must compile, also after the system's macros of the same names; every other
// case is a faulty one that must not.
#if LAYOUT_CASE == 0 // what <windows.h> defines before a file includes the layer
#define MB_OK 0x00000000L
#define IDOK 1
#endif
#include "platform/Platform.h"

class TFormProbe : public ui::TForm {
public:
    void ButtonClick(ui::TObject* Sender);
};

using ui::TControlClass;

constexpr auto Click = ui::Handler<&TFormProbe::ButtonClick>;
constexpr ui::TBounds Place{.Left = 0, .Top = 0, .Width = 10, .Height = 10};

constexpr ui::TControlDescription Controls[] = {
    {.Class = TControlClass::Label, .Name = "Label1", .Bounds = Place},
    {.Class = TControlClass::Button,
     .Name = "Button1",
     .Bounds = Place,
     .TabOrder = 0,
     .OnClick = Click},
#if LAYOUT_CASE == 0
    {.Class = TControlClass::Button,
     .Name = "Button2",
     .Bounds = Place,
     .TabOrder = 1,
     .OnClick = Click},
#elif LAYOUT_CASE == 1 // two controls at the same tab position
    {.Class = TControlClass::Button,
     .Name = "Button2",
     .Bounds = Place,
     .TabOrder = 0,
     .OnClick = Click},
#elif LAYOUT_CASE == 2 // a gap in the tab order
    {.Class = TControlClass::Button,
     .Name = "Button2",
     .Bounds = Place,
     .TabOrder = 2,
     .OnClick = Click},
#elif LAYOUT_CASE == 3 // a button nobody handles
    {.Class = TControlClass::Button, .Name = "Button2", .Bounds = Place, .TabOrder = 1},
#elif LAYOUT_CASE == 4 // a label in the tab order
    {.Class = TControlClass::Label, .Name = "Label2", .Bounds = Place, .TabOrder = 1},
#elif LAYOUT_CASE == 5 // one name for two controls
    {.Class = TControlClass::Button,
     .Name = "Button1",
     .Bounds = Place,
     .TabOrder = 1,
     .OnClick = Click},
#endif
};

constexpr ui::TFormDescription Description{.Name = "FormProbe",
                                           .Caption = "",
                                           .ClientWidth = 100,
                                           .ClientHeight = 100,
                                           .Font = {.Name = "Tahoma", .Size = 8},
                                           .Controls = Controls};

// What building a form from the description does first.
constexpr ui::TCheckedDescription Checked = Description;

// The program's calls compile against the layer's own names.
[[maybe_unused]] auto Report(ui::THandle owner) {
    return ui::MessageBoxW(owner, L"", L"", ui::TMessageBoxType::Ok) == ui::TMessageBoxResult::Ok;
}
