/*
 * Overwrites a window's _NET_WM_NAME through Qt's own xcb connection, after asking the server for
 * the atoms that the request names.
 */
#include "qt/X11Title.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui::detail {

namespace {

// Waits for the server's reply, so each call costs a round trip; a failed request gives
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // The caller owns an xcb reply; free also takes the null of a failed one.
    std::free(reply);
    return atom;
}

} // namespace

void WriteExactX11Title(QWidget& window) {
    // The offscreen platform offers this interface too, with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const QByteArray title = window.windowTitle().toUtf8();
    // Format 8 counts the length in bytes: "é" goes out as 2, an empty title as 0, which leaves
    // the property present but empty.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), Atom(connection, "_NET_WM_NAME"),
                        Atom(connection, "UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(title.size()), title.constData());
    // xcb buffers requests, so without this the change could wait unsent.
    xcb_flush(connection);
}

} // namespace ui::detail
