// The application on Qt Widgets: the QApplication, its event loop, and the
// message box as a QMessageBox.
#include "common/Backend.h"
#include "qt/X11Title.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace ui::detail {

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

class TQtApplication final : public TApplicationBackend {
public:
    void RunLoop() override { QApplication::exec(); }

    void Quit() override { QCoreApplication::quit(); }

    TMessageBoxResult ShowMessageBox(THandle owner, const wchar_t* text, const wchar_t* caption,
                                     TMessageBoxType /*type*/) override {
        QMessageBox box(QWidget::find(static_cast<WId>(owner)));
        // Like a native owned box: its owner takes no input until it is dismissed.
        box.setWindowModality(Qt::WindowModal);
        box.setIcon(QMessageBox::NoIcon);
        box.setTextFormat(Qt::PlainText);
        box.setText(QString::fromWCharArray(text));
        box.setWindowTitle(QString::fromWCharArray(caption));
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles decorate it; the box has none
        box.winId(); // creates the native window, so its title can be corrected before it maps
        WriteExactX11Title(box);
        box.exec();
        return TMessageBoxResult::Ok;
    }

private:
    // The program reads no command line, so Qt is given none either.
    int Argc = 1;
    char* Argv[2] = {program_invocation_short_name, nullptr};
    QApplication App{Argc, Argv};
};

} // namespace

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    std::vector<QString> held;
    HeldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<TQtApplication>();
    qInstallMessageHandler(previous);
    HeldMessages = nullptr;
    for (const QString& message : held) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    // The loop ends when the main form closes, not when the last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

} // namespace ui::detail
