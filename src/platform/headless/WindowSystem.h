// The headless window system's state: the queued input, the forms on it and
// the message boxes it showed. There is one, as there is one display.
#pragma once

#include "common/Dpi.h"
#include "common/FormCore.h"
#include "platform/Headless.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace ui::detail {

class THeadlessForm final : public TFormBackend {
public:
    explicit THeadlessForm(TFormCore& core);
    ~THeadlessForm() override;

    void CreateControl(std::size_t index, const TControlDescription& row) override;
    void SetTabOrder(std::span<const std::size_t> tabStops) override;
    void SetFont(const TFont& /*font*/) override {}
    int Dpi() const override { return DesignDpi; }
    TSize ClientSize() const override { return Client; }
    TBounds Frame() const override { return {Left, Top, Client.Width, Client.Height}; }
    TBounds WorkArea() const override;
    void SetFrame(const TBounds& frame) override;
    void MoveControl(std::size_t index, const TBounds& bounds) override;
    void Show() override;
    void Close() override;
    THandle Handle() const override;

    // What the user does to the window.
    void Click(std::string_view control);
    void Press(headless::TKey key);
    void Resize(TSize client);

    const std::vector<headless::TControlState>& Controls() const { return State; }
    std::string_view Focus() const;
    bool Visible() const { return Shown; }
    bool Enabled = true; // false while a message box it owns is up

private:
    TFormCore& Core;
    int Left = 0;
    int Top = 0;
    TSize Client;
    std::vector<headless::TControlState> State;
    std::vector<std::size_t> TabStops;
    std::optional<std::size_t> Focused; // a position in TabStops
    bool Shown = false;
};

struct TWindowSystem {
    std::deque<std::function<void()>> Input;
    std::vector<THeadlessForm*> Forms; // in the order they were made; the first is the main form
    std::vector<headless::TMessageBoxRecord> MessageBoxes;
    bool BoxUp = false;
    bool Stalled = false;
    bool ReportSizeWhileCreating = false;
    TSize Screen{1920, 1080};

    // Delivers queued input until `done` holds; false, and Stalled, when the
    // input runs out first.
    bool Deliver(const std::function<bool()>& done);
    THeadlessForm* MainForm() const { return Forms.empty() ? nullptr : Forms.front(); }
};

TWindowSystem& WindowSystem();

} // namespace ui::detail
