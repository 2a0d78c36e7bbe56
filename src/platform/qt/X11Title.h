#pragma once

class QWidget;

namespace ui::detail {

// Qt never leaves a title empty on X11: it writes the application's name into
// _NET_WM_NAME instead, and window managers show that property first. This
// writes the widget's own title there, so an empty caption stays empty. It
// does nothing on other windowing systems.
void WriteExactX11Title(QWidget& window);

} // namespace ui::detail
