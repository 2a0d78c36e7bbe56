// The main window: three buttons and a footer label. One button fills an
// array with random integers, sorts it and reports whether it came out in
// order; Ok and Cancel close the window and with it the program.
#pragma once

#include "platform/Platform.h"
#include "sorting/ArraySort.h"

class TFormMain : public ui::TForm {
public:
    TFormMain();

    void ButtonCancelClick(ui::TObject* Sender);
    void ButtonOkClick(ui::TObject* Sender);
    void btnSoftArrayClick(ui::TObject* Sender);

    bool IsArraySorted() const;
};

extern TFormMain* FormMain;

// Zero-filled at start; every press of the sort button overwrites all of it.
extern sorting::TSoftArray SoftArray;
