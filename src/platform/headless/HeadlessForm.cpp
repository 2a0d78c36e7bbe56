/*
 * Keeps a form's controls, geometry and focus in plain memory and plays the user's actions on it.
 * The core calls in to create and place controls; clicks, key presses, resizes and closes go back
 * to it as reports. Controls are known by row index, while focus is a position in the tab order,
 * so TabStops translates between the two.
 */
#include "WindowSystem.h"

#include <algorithm>

namespace ui::detail {

THeadlessForm::THeadlessForm(TFormCore& core)
    : Core(core), Client{core.Description().ClientWidth, core.Description().ClientHeight} {
    WindowSystem().Forms.push_back(this);
}

THeadlessForm::~THeadlessForm() {
    // The list holds raw pointers, so a destroyed form must leave it; if it was first, the next
    // one becomes the main form.
    std::erase(WindowSystem().Forms, this);
}

void THeadlessForm::CreateControl(std::size_t /*index*/, const TControlDescription& row) {
    // The index is ignored, so controls must be created in row order for MoveControl and Click to
    // find them.
    State.push_back({row.Name, row.Class, row.Caption, {}});
    if (WindowSystem().ReportSizeWhileCreating) {
        Core.ClientResized();
    }
}

void THeadlessForm::SetTabOrder(std::span<const std::size_t> tabStops) {
    TabStops.assign(tabStops.begin(), tabStops.end());
}

TBounds THeadlessForm::WorkArea() const {
    const TSize screen = WindowSystem().Screen;
    return {0, 0, screen.Width, screen.Height};
}

void THeadlessForm::SetFrame(const TBounds& frame) {
    Left = frame.Left;
    Top = frame.Top;
    // With no decorations the frame's size is the client size, and going through Resize lets the
    // core hear of it.
    Resize({frame.Width, frame.Height});
}

void THeadlessForm::MoveControl(std::size_t index, const TBounds& bounds) {
    State.at(index).Bounds = bounds; // throws for a control not made yet
}

void THeadlessForm::Show() {
    Shown = true;
    // Nothing is named as the active control, so the first in tab order has
    // the focus.
    if (!TabStops.empty()) {
        Focused = 0;
    }
}

void THeadlessForm::Close() {
    // Clearing Shown before the report makes a repeated or nested Close do nothing.
    if (Shown) {
        Shown = false;
        Core.Closed();
    }
}

THandle THeadlessForm::Handle() const {
    return static_cast<THandle>(reinterpret_cast<std::uintptr_t>(this));
}

void THeadlessForm::Click(std::string_view control) {
    if (!Shown || !Enabled) {
        return;
    }
    const auto row = std::find_if(State.begin(), State.end(),
                                  [control](const auto& state) { return state.Name == control; });
    const auto index = static_cast<std::size_t>(row - State.begin());
    const auto stop = std::find(TabStops.begin(), TabStops.end(), index);
    // An unknown name gives the index State.size(), which matches no created control, so it is
    // ignored just as a label is.
    if (stop != TabStops.end()) { // a button: the click focuses and presses it
        Focused = static_cast<std::size_t>(stop - TabStops.begin());
        Core.Clicked(index);
    }
}

void THeadlessForm::Press(headless::TKey key) {
    // Focused is set only when there are tab stops, which keeps count above zero for the
    // remainders below.
    if (!Shown || !Enabled || !Focused) {
        return;
    }
    const std::size_t count = TabStops.size();
    switch (key) {
    case headless::TKey::Tab:
        Focused = (*Focused + 1) % count;
        break;
    case headless::TKey::ShiftTab:
        // Adding count first avoids unsigned wraparound: with 3 stops, position 0 goes to (0 + 3 -
        // 1) % 3 = 2.
        Focused = (*Focused + count - 1) % count;
        break;
    case headless::TKey::Space:
    case headless::TKey::Enter:
        Core.Clicked(TabStops[*Focused]);
        break;
    case headless::TKey::Escape:
        break;
    }
}

void THeadlessForm::Resize(TSize client) {
    Client = client;
    Core.ClientResized();
}

std::string_view THeadlessForm::Focus() const {
    return Focused ? State[TabStops[*Focused]].Name : std::string_view();
}

std::unique_ptr<TFormBackend> CreateFormBackend(TFormCore& form) {
    return std::make_unique<THeadlessForm>(form);
}

} // namespace ui::detail
