// The headless backend's window system, for tests: forms with no screen and
// no toolkit, input queued as a window system queues it, and a record of what
// the program showed. The loop delivers the queued input in order and ends
// when the main form closes, or when the input runs out (Stalled).
//
// It follows the desktop's conventions: the first control in tab order has
// the focus when a form is shown, Tab and Shift+Tab move it in tab order,
// Space and Enter press the focused button, Escape presses none; a message
// box disables its owner, and Enter, Space or Escape dismiss it with OK.
#pragma once

#include "platform/Platform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::headless {

enum class TKey { Tab, ShiftTab, Space, Enter, Escape };

struct TControlState {
    std::string_view Name;
    TControlClass Class;
    std::string_view Caption;
    TBounds Bounds;
};

struct TMessageBoxRecord {
    THandle Owner;
    std::wstring Text;
    std::wstring Caption;
    TMessageBoxType Type;
};

// Input, queued until the running loop (or a message box's) takes it.
void Click(std::string_view control); // on a control of the main form
void Press(TKey key);                 // to the message box if one is up, else the focused control
void CloseWindow();                   // the window system's close box on the main form
void Resize(int clientWidth, int clientHeight);
void Post(std::function<void()> action); // runs in turn: a look at the state mid-run

// The screen's available area from now on: the size it has; forms open at
// its top left. 1920 x 1080 until changed.
void SetScreenSize(int width, int height);

// Makes the forms created from now on report their client size as each
// control is made, as a window system may while a window is being built.
void ReportSizeWhileCreating(bool report);

// The main form as the window system shows it; empty before one is created.
std::vector<TControlState> Controls();
TBounds MainFormFrame();  // no decorations: the client area on the screen
std::string_view Focus(); // the focused control's name, or "" for none
bool MainFormVisible();
bool MessageBoxUp();

// Every message box shown since the application was last initialized.
const std::vector<TMessageBoxRecord>& MessageBoxes();

// True when the last loop ran out of input with its main form still open.
bool Stalled();

} // namespace ui::headless
