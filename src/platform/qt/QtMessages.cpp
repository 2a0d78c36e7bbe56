#include "qt/QtMessages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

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

void RewriteLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("connection broke"))) {
        // Qt ends the process next, from inside its loop, with the toolkit
        // half gone: nothing is left to save or to tear down.
        std::fprintf(stderr, "%s: the display went away\n", program_invocation_short_name);
        std::_Exit(EXIT_FAILURE);
    }
    BeforeLostDisplay(type, context, text);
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
    BeforeLostDisplay = qInstallMessageHandler(RewriteLostDisplay);
}

TLostDisplayReport::~TLostDisplayReport() {
    qInstallMessageHandler(BeforeLostDisplay);
    BeforeLostDisplay = nullptr;
}

} // namespace ui::detail
