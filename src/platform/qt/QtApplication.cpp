#include "platform/qt/FormImpl.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {

TApplication Application;

namespace {

// Qt reports a display it cannot reach as a fatal message and then aborts,
// which leaves a core dump and a screenful of plugin names. While the
// connection is made, messages are held back; a fatal one becomes one line.
std::vector<QString>* HeldMessages = nullptr;

[[noreturn]] void ReportNoDisplay() {
    const char* display = std::getenv("DISPLAY");
    const std::string where = display != nullptr && *display != '\0'
                                  ? std::string("at DISPLAY=") + display
                                  : std::string("(DISPLAY is not set)");
    std::fprintf(stderr, "%s: cannot open a window: no display could be reached %s\n",
                 program_invocation_short_name, where.c_str());
    std::_Exit(EXIT_FAILURE);
}

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        ReportNoDisplay();
    }
    HeldMessages->push_back(message);
}

} // namespace

struct TApplication::TImpl {
    // The program reads no command line, so Qt is given none either.
    int Argc = 1;
    char* Argv[2] = {program_invocation_short_name, nullptr};
    QApplication App{Argc, Argv};
};

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    std::vector<QString> held;
    HeldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    Impl = std::make_unique<TImpl>();
    qInstallMessageHandler(previous);
    HeldMessages = nullptr;
    for (const QString& message : held) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    // The loop ends when the main form closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (Forms.empty()) {
        form->Impl->Window.Closed = [] { QCoreApplication::quit(); };
    }
    Forms.push_back(std::move(form));
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->Impl->Window.show();
        QApplication::exec();
    }
    // The run is over. Forms hold widgets, so they go first; and Qt must be
    // shut down before exit() starts destroying its own globals.
    Forms.clear();
    Impl.reset();
}

} // namespace ui
