#include "platform/common/Anchors.h"
#include "platform/common/TabOrder.h"
#include "platform/qt/FormImpl.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QFont FormFont(const TFont& font) {
    QFont result(FromUtf8(font.Name));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(font.Height);
    return result;
}

QWidget* CreateWidget(TForm& form, const TControlDescription& description, TControl& sender,
                      QWidget& parent) {
    switch (description.Class) {
    case TControlClass::Button: {
        auto* button = new QPushButton(FromUtf8(description.Caption), &parent);
        // Enter and Escape belong to no button: only Space or a click presses one.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(
            button, &QPushButton::clicked,
            [&form, &sender, handler = description.OnClick] { handler.Invoke(form, &sender); });
        return button;
    }
    case TControlClass::Label: {
        auto* label = new QLabel(FromUtf8(description.Caption), &parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(ToQt(description.Alignment) | Qt::AlignTop);
        return label;
    }
    }
    return nullptr;
}

} // namespace

void TFormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Resized) {
        Resized();
    }
}

void TFormWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (Closed) {
        Closed();
    }
}

TForm::TImpl::TImpl(TForm& form, const TFormDescription& description) : Description(description) {
    Window.setObjectName(FromUtf8(description.Name));
    Window.setWindowTitle(FromUtf8(description.Caption));
    Window.setFont(FormFont(description.Font));
    QPalette palette = Window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    Window.setPalette(palette);
    Window.setAutoFillBackground(true);
    // Only the size: where the window opens is the window manager's choice.
    Window.resize(description.ClientWidth, description.ClientHeight);

    Controls.reserve(description.Controls.size());
    for (const TControlDescription& row : description.Controls) {
        auto control = std::make_unique<TControl>(row);
        QWidget* widget = CreateWidget(form, row, *control, Window);
        widget->setObjectName(FromUtf8(row.Name));
        Controls.push_back({row, std::move(control), widget});
    }
    PlaceControls();

    const std::vector<std::size_t> tabStops = detail::TabStopsInOrder(description.Controls);
    for (std::size_t i = 1; i < tabStops.size(); ++i) {
        QWidget::setTabOrder(Controls[tabStops[i - 1]].Widget, Controls[tabStops[i]].Widget);
    }
    // Nothing is named as the active control, so the first in tab order gets
    // the focus when the window is first activated.
    if (!tabStops.empty()) {
        Controls[tabStops.front()].Widget->setFocus();
    }

    Window.Resized = [this] { PlaceControls(); };
}

void TForm::TImpl::PlaceControls() {
    const detail::TSize designed{Description.ClientWidth, Description.ClientHeight};
    const detail::TSize current{Window.width(), Window.height()};
    for (const TPlacedControl& placed : Controls) {
        const TBounds bounds = detail::AnchoredBounds(
            placed.Description.Bounds, placed.Description.Anchors, designed, current);
        placed.Widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
}

TForm::TForm(const TFormDescription& description)
    : Impl(std::make_unique<TImpl>(*this, description)) {}

TForm::~TForm() = default;

void TForm::Close() {
    Impl->Window.close();
}

THandle TForm::Handle() const {
    return static_cast<THandle>(Impl->Window.winId());
}

} // namespace ui
