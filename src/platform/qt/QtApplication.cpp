// The application on Qt Widgets: the QApplication, its event loop, and the
// message box as a QMessageBox.
#include "common/Backend.h"
#include "qt/QtMessages.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <optional>
#include <string>

namespace ui::detail {

namespace {

// The name the program goes by on the window system: its X11 window class,
// which its desktop entry names.
constexpr char ProgramName[] = SORTDEMO_WINDOW_CLASS;

// The application's icon in every size built into the program. They are
// PNG files, which Qt reads by itself; read as nothing else, they keep Qt
// from loading every image format plugin to ask each whether it reads them.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icon")).entryInfoList(QDir::Files)) {
        QImageReader reader(image.filePath(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// Qt titles a window whose title is empty with the application's name, on
// X11 and on Wayland alike, while the box's caption must stay empty. Qt
// falls back to argv[0] for an application without a name, and argv[0] is
// empty, so for as long as this lives the application has no name at all.
class TNoApplicationName {
public:
    TNoApplicationName() { QCoreApplication::setApplicationName({}); }
    ~TNoApplicationName() { QCoreApplication::setApplicationName(QLatin1String(ProgramName)); }
    TNoApplicationName(const TNoApplicationName&) = delete;
    TNoApplicationName& operator=(const TNoApplicationName&) = delete;
};

// A box as the program shows it: its owner takes no input until it is
// dismissed; no icon; the text as it is; one OK button, which Enter, Space
// and Escape press.
void Configure(QMessageBox& box, const QString& text, const QString& caption) {
    // QMessageBox's own modality setter would also make it a sheet, which Qt
    // draws attached to its owner on macOS and with no frame at all on
    // Wayland; it stays a dialog.
    box.QWidget::setWindowModality(Qt::WindowModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(caption);
    // A button of its own rather than the standard OK: the standard one
    // comes with the style's icon (which the box does not show), read from
    // files of unnamed format, for which Qt loads every image plugin.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
}

// The first box costs more than every later one: its classes, the style's
// and the fonts' caches and the first drawing of a dialog are made on the
// way. Once the first window has painted and nothing has been painted for a
// moment, this makes them by drawing a box off screen, so that the user's
// first press waits no longer than any other. Nothing is shown.
class TMessageBoxPreparation final : public QObject {
public:
    TMessageBoxPreparation() {
        Quiet.setSingleShot(true);
        Quiet.setInterval(100);
        QObject::connect(&Quiet, &QTimer::timeout, this, [this] { Prepare(); });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            Owner = static_cast<QWidget*>(watched);
            Quiet.start(); // again: the window is still settling
        }
        return false;
    }

private:
    void Prepare() {
        QCoreApplication::instance()->removeEventFilter(this);
        if (Owner) {
            QMessageBox box(Owner);
            Configure(box, QStringLiteral("OK"), {});
            box.grab();
        }
    }

    QTimer Quiet;
    QPointer<QWidget> Owner;
};

class TQtApplication final : public TApplicationBackend {
public:
    TQtApplication() {
        QCoreApplication::setApplicationName(QLatin1String(ProgramName));
        // Names the desktop entry, and so the window's app_id on Wayland.
        QGuiApplication::setDesktopFileName(QLatin1String(SORTDEMO_APPLICATION_ID));
        QApplication::setWindowIcon(ApplicationIcon());
        // The loop ends when the main form closes, not when the last window does.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void RunLoop() override {
        const TMessageBoxPreparation preparation;
        QApplication::exec();
    }

    void Quit() override { QCoreApplication::quit(); }

    TMessageBoxResult ShowMessageBox(THandle owner, const wchar_t* text, const wchar_t* caption,
                                     TMessageBoxType /*type*/) override {
        QMessageBox box(QWidget::find(static_cast<WId>(owner)));
        Configure(box, QString::fromWCharArray(text), QString::fromWCharArray(caption));
        {
            const TNoApplicationName untitled;
            box.show(); // makes the native window and sends its title
        }
        box.exec();
        return TMessageBoxResult::Ok;
    }

private:
    // The program reads no command line, so Qt is given none of it: an
    // empty argv[0] (see TNoApplicationName) and the name for the window
    // class, which X11 takes from -name.
    std::string Empty;
    std::string NameOption = "-name";
    std::string Name = ProgramName;
    int Argc = 3;
    char* Argv[4] = {Empty.data(), NameOption.data(), Name.data(), nullptr};
    QApplication App{Argc, Argv};

public:
    // Set up once the start's messages are out; gone before App is.
    std::optional<TLostDisplayReport> LostDisplay;
};

} // namespace

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    // The display's socket may close under a write: the X server ended, a
    // forwarded display dropped. libxcb writes without MSG_NOSIGNAL, so that
    // write would end the process by SIGPIPE, silently; ignored, it fails
    // with EPIPE, which the connection reports as lost (see
    // TLostDisplayReport). Set before Qt starts a thread; the program starts
    // no other program, which would inherit it.
    std::signal(SIGPIPE, SIG_IGN);
    std::unique_ptr<TQtApplication> application;
    {
        const TStartupMessages held;
        application = std::make_unique<TQtApplication>();
    }
    application->LostDisplay.emplace();
    return application;
}

} // namespace ui::detail
