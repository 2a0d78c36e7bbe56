// The headless backend: a window system with no screen, for tests. It
// implements: the message loop over queued input, forms that record their
// controls and geometry, focus and the keyboard, the modal message box.
#include "WindowSystem.h"

namespace ui {

namespace detail {

namespace {

class THeadlessApplication final : public TApplicationBackend {
public:
    THeadlessApplication() {
        WindowSystem().MessageBoxes.clear();
        WindowSystem().Stalled = false;
    }

    // Input left when the run ends is not meant for the next one.
    ~THeadlessApplication() override { WindowSystem().Input.clear(); }

    void RunLoop() override {
        QuitRequested = false;
        WindowSystem().Deliver([this] { return QuitRequested; });
    }

    void Quit() override { QuitRequested = true; }

    TMessageBoxResult ShowMessageBox(THandle owner, const wchar_t* text, const wchar_t* caption,
                                     TMessageBoxType type) override {
        TWindowSystem& system = WindowSystem();
        system.MessageBoxes.push_back({owner, text, caption, type});
        THeadlessForm* owning = nullptr;
        for (THeadlessForm* form : system.Forms) {
            if (form->Handle() == owner) {
                owning = form;
            }
        }
        if (owning != nullptr) {
            owning->Enabled = false;
        }
        system.BoxUp = true;
        system.Deliver([&system] { return !system.BoxUp; });
        system.BoxUp = false;
        if (owning != nullptr) {
            owning->Enabled = true;
        }
        return TMessageBoxResult::Ok;
    }

private:
    bool QuitRequested = false;
};

} // namespace

TWindowSystem& WindowSystem() {
    static TWindowSystem system;
    return system;
}

bool TWindowSystem::Deliver(const std::function<bool()>& done) {
    while (!done()) {
        if (Stalled || Input.empty()) {
            Stalled = true;
            return false;
        }
        const std::function<void()> next = std::move(Input.front());
        Input.pop_front();
        next();
    }
    return true;
}

std::unique_ptr<TApplicationBackend> ConnectApplicationBackend() {
    return std::make_unique<THeadlessApplication>();
}

} // namespace detail

namespace headless {

namespace {

using detail::WindowSystem;

// Queues `action` for the main form, which must exist by the time it runs.
void ToMainForm(std::function<void(detail::THeadlessForm&)> action) {
    WindowSystem().Input.push_back([action = std::move(action)] {
        if (detail::THeadlessForm* main = WindowSystem().MainForm()) {
            action(*main);
        }
    });
}

} // namespace

void Click(std::string_view control) {
    ToMainForm([control](detail::THeadlessForm& form) { form.Click(control); });
}

void Press(TKey key) {
    WindowSystem().Input.push_back([key] {
        detail::TWindowSystem& system = WindowSystem();
        if (system.BoxUp) {
            // A box with one OK button: Enter, Space and Escape all dismiss it.
            system.BoxUp = key == TKey::Tab || key == TKey::ShiftTab;
        } else if (detail::THeadlessForm* main = system.MainForm()) {
            main->Press(key);
        }
    });
}

void CloseWindow() {
    ToMainForm([](detail::THeadlessForm& form) { form.Close(); });
}

void Resize(int clientWidth, int clientHeight) {
    ToMainForm([=](detail::THeadlessForm& form) { form.Resize({clientWidth, clientHeight}); });
}

void Post(std::function<void()> action) {
    WindowSystem().Input.push_back(std::move(action));
}

void SetScreenSize(int width, int height) {
    WindowSystem().Screen = {width, height};
}

void ReportSizeWhileCreating(bool report) {
    WindowSystem().ReportSizeWhileCreating = report;
}

std::vector<TControlState> Controls() {
    const detail::THeadlessForm* main = WindowSystem().MainForm();
    return main != nullptr ? main->Controls() : std::vector<TControlState>{};
}

TBounds MainFormFrame() {
    const detail::THeadlessForm* main = WindowSystem().MainForm();
    return main != nullptr ? main->Frame() : TBounds{};
}

std::string_view Focus() {
    const detail::THeadlessForm* main = WindowSystem().MainForm();
    return main != nullptr ? main->Focus() : std::string_view();
}

bool MainFormVisible() {
    const detail::THeadlessForm* main = WindowSystem().MainForm();
    return main != nullptr && main->Visible();
}

bool MessageBoxUp() {
    return WindowSystem().BoxUp;
}

const std::vector<TMessageBoxRecord>& MessageBoxes() {
    return WindowSystem().MessageBoxes;
}

bool Stalled() {
    return WindowSystem().Stalled;
}

} // namespace headless

} // namespace ui
