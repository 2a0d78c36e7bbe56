// The application on Qt Widgets: the QApplication, its event loop, and the
// message box as a QMessageBox.
#include "common/Backend.h"
#include "qt/QtMessages.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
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

    // Set up once the start's messages are out.
    std::optional<TLostDisplayReport> LostDisplay;

    void RunLoop() override { QApplication::exec(); }

    void Quit() override { QCoreApplication::quit(); }

    TMessageBoxResult ShowMessageBox(THandle owner, const wchar_t* text, const wchar_t* caption,
                                     TMessageBoxType /*type*/) override {
        QMessageBox box(QWidget::find(static_cast<WId>(owner)));
        // Like a native owned box: its owner takes no input until it is
        // dismissed. QMessageBox's own setter would also make it a sheet,
        // which Qt draws attached to its owner on macOS and with no frame at
        // all on Wayland; it stays a dialog.
        box.QWidget::setWindowModality(Qt::WindowModal);
        box.setIcon(QMessageBox::NoIcon);
        box.setTextFormat(Qt::PlainText);
        box.setText(QString::fromWCharArray(text));
        box.setWindowTitle(QString::fromWCharArray(caption));
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles decorate it; the box has none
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
};

} // namespace

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    std::unique_ptr<TQtApplication> application;
    {
        const TStartupMessages held;
        application = std::make_unique<TQtApplication>();
    }
    application->LostDisplay.emplace();
    return application;
}

} // namespace ui::detail
