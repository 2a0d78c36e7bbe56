// The Qt side of a form: a top-level QWidget and the controls its description
// lists. Shared by the form and the application, which shows the main form and
// ends the loop when it closes.
#pragma once

#include "platform/Platform.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace ui {

class TFormWindow final : public QWidget {
public:
    std::function<void()> Resized;
    std::function<void()> Closed;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

struct TForm::TImpl {
    TImpl(TForm& form, const TFormDescription& description);

    void PlaceControls();

    struct TPlacedControl {
        const TControlDescription& Description;
        std::unique_ptr<TControl> Control; // what a handler receives as Sender
        QWidget* Widget;                   // owned by Window
    };

    const TFormDescription& Description;
    TFormWindow Window;
    std::vector<TPlacedControl> Controls;
};

} // namespace ui
