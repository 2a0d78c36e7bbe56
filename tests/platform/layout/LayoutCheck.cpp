// Compiled once per LAYOUT_CASE by the tests: case 0 is a sound layout and
// must compile; every other case is a faulty one that must not.
#include "platform/Platform.h"

class TFormProbe : public ui::TForm {
public:
    void ButtonClick(ui::TObject* Sender);
};

using ui::TAlignment;
using ui::TAnchors;
using ui::TControlClass;

constexpr auto Click = ui::Handler<&TFormProbe::ButtonClick>;
constexpr ui::TBounds Place{0, 0, 10, 10};

// clang-format off
constexpr ui::TControlDescription Controls[] = {
    {TControlClass::Label, "Label1", Place, TAnchors::None, "", TAlignment::Left, ui::NoTabStop, {}},
    {TControlClass::Button, "Button1", Place, TAnchors::None, "", TAlignment::Center, 0, Click},
#if LAYOUT_CASE == 0
    {TControlClass::Button, "Button2", Place, TAnchors::None, "", TAlignment::Center, 1, Click},
#elif LAYOUT_CASE == 1 // two controls at the same tab position
    {TControlClass::Button, "Button2", Place, TAnchors::None, "", TAlignment::Center, 0, Click},
#elif LAYOUT_CASE == 2 // a gap in the tab order
    {TControlClass::Button, "Button2", Place, TAnchors::None, "", TAlignment::Center, 2, Click},
#elif LAYOUT_CASE == 3 // a button nobody handles
    {TControlClass::Button, "Button2", Place, TAnchors::None, "", TAlignment::Center, 1, {}},
#elif LAYOUT_CASE == 4 // a label in the tab order
    {TControlClass::Label, "Label2", Place, TAnchors::None, "", TAlignment::Left, 1, {}},
#elif LAYOUT_CASE == 5 // one name for two controls
    {TControlClass::Button, "Button1", Place, TAnchors::None, "", TAlignment::Center, 1, Click},
#endif
};
// clang-format on

constexpr ui::TFormDescription Description{"FormProbe", "", 100, 100, {"Tahoma", 11}, Controls};
