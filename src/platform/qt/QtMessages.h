// What Qt says while the program connects to the display and while it runs,
// turned into the one line a user should read.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace ui::detail {

// Holds Qt's messages back while it lives. Qt reports a start that fails as
// a fatal message and then aborts, which leaves a core dump and a screenful
// of plugin names; a fatal message becomes one line with the reason (an
// unreachable display, a platform plugin that cannot be loaded) and the
// process ends with code 1. The messages of a start that works are printed
// when it ends.
class TStartupMessages {
public:
    TStartupMessages();
    ~TStartupMessages();
    TStartupMessages(const TStartupMessages&) = delete;
    TStartupMessages& operator=(const TStartupMessages&) = delete;

    struct THeld {
        QString Category;
        QString Text;
    };

private:
    std::vector<THeld> Messages;
    QtMessageHandler Previous;
};

// While it lives, a lost display is reported in one line of ours, once, and
// the process ends there with code 1 and nothing torn down: whether Qt says
// the connection broke, a Wayland protocol error ends it, or any message
// comes once the X11 connection has failed. Other messages pass as they
// would. It must go before the application does.
class TLostDisplayReport {
public:
    TLostDisplayReport();
    ~TLostDisplayReport();
    TLostDisplayReport(const TLostDisplayReport&) = delete;
    TLostDisplayReport& operator=(const TLostDisplayReport&) = delete;
};

} // namespace ui::detail
