/*
 * Joins a form's description to one native window. Construction creates the controls, sets font
 * and tab order, then places everything; later resizes repeat only the placing, each time from the
 * designed bounds, so rounding does not build up. Clicks come back from the backend as a row
 * index, which selects both the handler and the sender passed to it.
 */
#include "common/Anchors.h"
#include "common/Dpi.h"
#include "common/FormCore.h"
#include "common/ScreenFit.h"
#include "common/TabOrder.h"

namespace ui {

namespace detail {

TFormCore::TFormCore(TForm& form, const TFormDescription& description)
    : Form(form), Layout(description) {
    Native = CreateFormBackend(*this);
    Senders.reserve(description.Controls.size());
    for (std::size_t index = 0; index < description.Controls.size(); ++index) {
        Senders.push_back(std::make_unique<TControl>());
        Native->CreateControl(index, description.Controls[index]);
    }
    Native->SetFont(description.Font);
    Native->SetTabOrder(TabStopsInOrder(description.Controls));
    Built = true;
    PlaceControls();
}

// Fitting comes first, while the window is still hidden, so the user does not see it jump.
void TFormCore::Show() {
    FitToScreen();
    Native->Show();
}

void TFormCore::FitToScreen() {
    const TBounds frame = Native->Frame();
    const TBounds fitted = FitFrame(frame, Native->WorkArea());
    if (fitted != frame) {
        Native->SetFrame(fitted);
    }
}

void TFormCore::Clicked(std::size_t index) {
    const TNotifyEvent& handler = Layout.Controls[index].OnClick;
    if (handler.Assigned) {
        handler.Invoke(Form, Senders[index].get());
    }
}

void TFormCore::ClientResized() {
    // A window system may report a size while the window is being made,
    // before every control exists; they are placed once they all do.
    if (Built) {
        PlaceControls();
    }
}

// The application sets OnClosed only on the first form it adopts, so closing another does not end
// the loop.
void TFormCore::Closed() {
    if (OnClosed) {
        OnClosed();
    }
}

void TFormCore::PlaceControls() {
    const int dpi = Native->Dpi();
    const auto scaled = [dpi](int designed) { return ScaleToDpi(designed, dpi); };
    // Scaled like the bounds, so that growth counts only real resizing. At 144 DPI 714 becomes
    // 1071; measured against 714, an untouched window would seem 357 wider and right-anchored
    // controls would shift.
    const TSize designedClient{scaled(Layout.ClientWidth), scaled(Layout.ClientHeight)};
    const TSize client = Native->ClientSize();
    for (std::size_t index = 0; index < Layout.Controls.size(); ++index) {
        const TControlDescription& row = Layout.Controls[index];
        const TBounds designed{scaled(row.Bounds.Left), scaled(row.Bounds.Top),
                               scaled(row.Bounds.Width), scaled(row.Bounds.Height)};
        Native->MoveControl(index, AnchoredBounds(designed, row.Anchors, designedClient, client));
    }
}

} // namespace detail

TForm::TForm(TCheckedDescription description)
    : Core(std::make_unique<detail::TFormCore>(*this, *description)) {}

TForm::~TForm() = default;

void TForm::Close() {
    Core->Backend().Close();
}

THandle TForm::Handle() const {
    return Core->Backend().Handle();
}

} // namespace ui
