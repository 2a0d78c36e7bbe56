// A form on Qt Widgets: a top-level QWidget with a QPushButton or a QLabel
// for each row of its description. Qt scales for the screen's density, so
// the form works in pixels at 96 dots per inch.
#include "common/Dpi.h"
#include "common/FormCore.h"

#include <QAbstractNativeEventFilter>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <vector>
#include <xcb/xcb.h>

namespace ui::detail {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TBounds ToBounds(const QRect& rectangle) {
    return {rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()};
}

Qt::Alignment ToQt(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Left:
        return Qt::AlignLeft;
    case TAlignment::Center:
        return Qt::AlignHCenter;
    case TAlignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

class TFormWindow final : public QWidget {
public:
    explicit TFormWindow(TFormCore& core) : Core(core) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Core.ClientResized();
        FitOnceFramed();
    }

    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        FitOnceFramed();
    }

    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        ShownSize = size();
        FitOnceFramed();
    }

    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        Core.Closed();
    }

private:
    // The window was fitted to its screen before it was shown, when its
    // decorations were not known yet; they are once the window manager has
    // framed it, and then the frame is fitted, unless the window has been
    // given another size in the meantime.
    void FitOnceFramed() {
        if (Framed || !isVisible()) {
            return;
        }
        if (size() != ShownSize) {
            Framed = true;
        } else if (frameGeometry() != geometry()) {
            Framed = true;
            Core.FitToScreen();
        }
    }

    TFormCore& Core;
    QSize ShownSize;
    bool Framed = false;
};

// Screen readers announce a form as a window (a frame), as they do any
// application's main window; a bare top-level widget would be a "filler".
QAccessibleInterface* AccessibleForm(const QString& /*className*/, QObject* object) {
    auto* window = dynamic_cast<TFormWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

// On X11 another client may destroy a program's window outright (as
// `xdotool windowclose` does). Qt keeps running without it; for the form
// that is a close, reported as one.
class TDestroyedWindowReport final : public QAbstractNativeEventFilter {
public:
    TDestroyedWindowReport(TFormCore& core, const QWidget& window) : Core(core), Window(window) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    TDestroyedWindowReport(const TDestroyedWindowReport&) = delete;
    TDestroyedWindowReport& operator=(const TDestroyedWindowReport&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType == "xcb_generic_event_t") {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
                    Window.internalWinId()) {
                Core.Closed();
            }
        }
        return false;
    }

private:
    TFormCore& Core;
    const QWidget& Window;
};

class TQtForm final : public TFormBackend {
public:
    explicit TQtForm(TFormCore& core) : Core(core), Window(core) {
        static const bool announced = (QAccessible::installFactory(&AccessibleForm), true);
        static_cast<void>(announced);
        const TFormDescription& description = core.Description();
        Window.setObjectName(FromUtf8(description.Name));
        Window.setWindowTitle(FromUtf8(description.Caption));
        QPalette palette = Window.palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        Window.setPalette(palette);
        Window.setAutoFillBackground(true);
        // Only the size: where the window opens is the window manager's choice.
        Window.resize(description.ClientWidth, description.ClientHeight);
    }

    void CreateControl(std::size_t index, const TControlDescription& row) override {
        QWidget* widget = nullptr;
        switch (row.Class) {
        case TControlClass::Button: {
            auto* button = new QPushButton(FromUtf8(row.Caption), &Window);
            // Enter presses the focused button, as Space does; outside a
            // dialog no button is the default, so Enter presses nothing on
            // the window's behalf, and Escape nothing at all.
            button->setAutoDefault(true);
            button->setFocusPolicy(Qt::StrongFocus);
            QObject::connect(button, &QPushButton::clicked, [this, index] { Core.Clicked(index); });
            widget = button;
            break;
        }
        case TControlClass::Label: {
            auto* label = new QLabel(FromUtf8(row.Caption), &Window);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(ToQt(row.Alignment) | Qt::AlignTop);
            widget = label;
            break;
        }
        }
        widget->setObjectName(FromUtf8(row.Name));
        Controls.push_back(widget);
    }

    void SetTabOrder(std::span<const std::size_t> tabStops) override {
        for (std::size_t i = 1; i < tabStops.size(); ++i) {
            QWidget::setTabOrder(Controls[tabStops[i - 1]], Controls[tabStops[i]]);
        }
        // Nothing is named as the active control, so the first in tab order
        // gets the focus when the window is first activated.
        if (!tabStops.empty()) {
            Controls[tabStops.front()]->setFocus();
        }
    }

    void SetFont(const TFont& font) override {
        QFont face(FromUtf8(font.Name));
        face.setStyleHint(QFont::SansSerif);
        face.setPixelSize(FontPixels(font.Size, DesignDpi)); // Qt scales pixels itself
        Window.setFont(face);                                // the controls inherit it
    }

    int Dpi() const override { return DesignDpi; }

    TSize ClientSize() const override { return {Window.width(), Window.height()}; }

    TBounds Frame() const override { return ToBounds(Window.frameGeometry()); }

    TBounds WorkArea() const override { return ToBounds(Window.screen()->availableGeometry()); }

    void SetFrame(const TBounds& frame) override {
        const QSize decorations = Window.frameGeometry().size() - Window.size();
        Window.move(frame.Left, frame.Top); // a window's position is its frame's
        Window.resize(frame.Width - decorations.width(), frame.Height - decorations.height());
    }

    void MoveControl(std::size_t index, const TBounds& bounds) override {
        Controls[index]->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }

    void Show() override { Window.show(); }

    void Close() override { Window.close(); }

    THandle Handle() const override { return static_cast<THandle>(Window.winId()); }

private:
    TFormCore& Core;
    TFormWindow Window;
    std::vector<QWidget*> Controls; // owned by Window
    TDestroyedWindowReport Destroyed{Core, Window};
};

} // namespace

std::unique_ptr<TFormBackend> CreateFormBackend(TFormCore& form) {
    return std::make_unique<TQtForm>(form);
}

} // namespace ui::detail
