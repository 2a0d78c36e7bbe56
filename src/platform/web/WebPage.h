// The browser page the web backend draws into, as the backend's C++ sees it:
// the functions of the page's script (shell.html) that the form calls, and
// the queue through which the page reports what the user did. There is one
// page, as there is one display.
#pragma once

namespace ui::detail {

// What the page reports: a click on control N is N itself.
enum TPageEvent : int { CloseRequested = -1 };

// Waits, without blocking the page, for the user's next action.
int NextPageEvent();
// Hands it to the form on the page.
void DispatchPageEvent(int event);

} // namespace ui::detail
