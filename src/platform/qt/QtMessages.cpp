#include "qt/QtMessages.h"

#include <QGuiApplication>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <xcb/xcb.h>

namespace ui::detail {

namespace {

using THeld = TStartupMessages::THeld;

std::vector<THeld>* Held = nullptr;           // while a TStartupMessages lives
QtMessageHandler BeforeLostDisplay = nullptr; // while a TLostDisplayReport lives

bool SaysTheDisplayIsUnreachable(const THeld& message) {
    return message.Text.startsWith(QLatin1String("could not connect to display")) ||
           message.Text.startsWith(QLatin1String("Failed to create wl_display"));
}

std::string Where(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? std::string("at ") + variable + "=" + value
                                              : std::string("(") + variable + " is not set)";
}

[[noreturn]] void FailStart(const QString& fatal) {
    std::string reason;
    for (const THeld& message : *Held) {
        if (SaysTheDisplayIsUnreachable(message)) {
            const bool wayland = message.Text.contains(QLatin1String("wl_display"));
            reason =
                "no display could be reached " + Where(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
            break;
        }
        if (reason.empty() && message.Category == QLatin1String("qt.qpa.plugin")) {
            reason = message.Text.toStdString(); // which plugin, and why
        }
    }
    if (reason.empty()) {
        reason = fatal.section(QLatin1Char('\n'), 0, 0).toStdString();
    }
    std::fprintf(stderr, "%s: cannot open a window: %s\n", program_invocation_short_name,
                 reason.c_str());
    std::_Exit(EXIT_FAILURE);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        FailStart(text);
    }
    Held->push_back({QString::fromLatin1(context.category), text});
}

// The X11 connection, for a look at its health; null on other platforms.
xcb_connection_t* X11Connection = nullptr; // while a TLostDisplayReport lives
std::atomic_flag DisplayLost;              // set by the first thread to see it

// Ends the process with the one line: Qt would end it next anyway, from
// inside its loop, with the toolkit half gone, so nothing is left to save or
// to tear down. The first thread to get here prints it; any other waits for
// that thread to end the process.
[[noreturn]] void ReportLostDisplay() {
    if (!DisplayLost.test_and_set()) {
        std::fprintf(stderr, "%s: the display went away\n", program_invocation_short_name);
        std::_Exit(EXIT_FAILURE);
    }
    for (;;) {
        pause();
    }
}

bool SaysTheDisplayWentAway(const QString& text) {
    return text.contains(QLatin1String("connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void RewriteLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Once the connection is broken, whatever Qt says (a shared-memory
    // segment it could not make, a reply it did not get) is the loss itself.
    if (DisplayLost.test() || SaysTheDisplayWentAway(text) ||
        (X11Connection != nullptr && xcb_connection_has_error(X11Connection) != 0)) {
        ReportLostDisplay();
    }
    BeforeLostDisplay(type, context, text);
}

// libwayland prints its own messages, past Qt. A protocol error or a failed
// read ends the connection, and Qt the process right after: they are the
// loss. Anything else it says is printed as it would be.
void RewriteWaylandLog(const char* format, va_list arguments) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    const std::string_view message = text;
    if (DisplayLost.test() || message.find(": error ") != std::string_view::npos ||
        message.starts_with("error in client communication")) {
        ReportLostDisplay();
    }
    std::fputs(text, stderr);
}

// Where the Wayland plugin is in use, libwayland is loaded with it.
void RewriteWaylandLogs() {
    if (void* wayland = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD)) {
        using TLogHandler = void (*)(const char*, va_list);
        if (auto* setHandler = reinterpret_cast<void (*)(TLogHandler)>(
                dlsym(wayland, "wl_log_set_handler_client"))) {
            setHandler(RewriteWaylandLog);
        }
        dlclose(wayland);
    }
}

} // namespace

TStartupMessages::TStartupMessages() : Previous(qInstallMessageHandler(Hold)) {
    Held = &Messages;
}

TStartupMessages::~TStartupMessages() {
    qInstallMessageHandler(Previous);
    Held = nullptr;
    for (const THeld& message : Messages) {
        std::fprintf(stderr, "%s\n", qPrintable(message.Text));
    }
}

TLostDisplayReport::TLostDisplayReport() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        X11Connection = x11->connection();
    }
    RewriteWaylandLogs();
    BeforeLostDisplay = qInstallMessageHandler(RewriteLostDisplay);
}

TLostDisplayReport::~TLostDisplayReport() {
    qInstallMessageHandler(BeforeLostDisplay);
    BeforeLostDisplay = nullptr;
    X11Connection = nullptr;
}

} // namespace ui::detail
