/*
 * Connects the window system, creates the main form and runs it.
 */
#include "UnitMain.h"

int main() {
    ui::Application.Initialize();
    ui::Application.MainFormOnTaskBar = true;
    ui::Application.CreateForm(FormMain);
    ui::Application.Run();
    return 0;
}
