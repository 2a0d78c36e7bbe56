// What every backend's form shares: the controls its description lists, the
// senders its handlers receive, their placement as the client area changes,
// and the path from a click or a close to the program.
#pragma once

#include "common/Backend.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui::detail {

class TFormCore {
public:
    TFormCore(TForm& form, const TFormDescription& description);

    const TFormDescription& Description() const { return Layout; }
    TFormBackend& Backend() const { return *Native; }

    // Fits the window to its screen, then shows it.
    void Show();

    // Reports from the backend.
    void Clicked(std::size_t index);
    void ClientResized();
    void Closed();
    // Where the decorations become known only once the window is shown.
    void FitToScreen();

    // The application's, for its main form: the loop ends when it closes.
    std::function<void()> OnClosed;

private:
    void PlaceControls();

    TForm& Form;
    const TFormDescription& Layout;
    std::vector<std::unique_ptr<TControl>> Senders; // one per row
    std::unique_ptr<TFormBackend> Native;
    bool Built = false; // every control exists
};

} // namespace ui::detail
