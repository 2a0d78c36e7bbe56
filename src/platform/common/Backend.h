// The hooks a backend supplies to the common core: what one window system
// does for a form and for the application. The core decides what happens and
// when; a backend only carries it out natively and reports back what the user
// did (a click, a resize, a close) through the core's functions.
#pragma once

#include "common/Anchors.h"
#include "platform/Platform.h"

#include <cstddef>
#include <memory>
#include <span>

namespace ui::detail {

// One top-level window and its controls. Made hidden, with the form's caption
// and its client area at the designed size.
class TFormBackend {
public:
    TFormBackend() = default;
    TFormBackend(const TFormBackend&) = delete;
    TFormBackend& operator=(const TFormBackend&) = delete;
    virtual ~TFormBackend() = default;

    // Controls are created in the order of the description, so `index` is
    // both the row's and the control's.
    virtual void CreateControl(std::size_t index, const TControlDescription& row) = 0;
    virtual void SetTabOrder(std::span<const std::size_t> tabStops) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // Pixels per inch the window's coordinates are in: 96 where the toolkit
    // scales by itself.
    virtual int Dpi() const = 0;
    virtual TSize ClientSize() const = 0;
    // The window's outer bounds, decorations included, and the available
    // area of its screen, in the same coordinates. SetFrame keeps the
    // decorations and sizes the client area to what is left.
    virtual TBounds Frame() const = 0;
    virtual TBounds WorkArea() const = 0;
    virtual void SetFrame(const TBounds& frame) = 0;
    virtual void MoveControl(std::size_t index, const TBounds& bounds) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual THandle Handle() const = 0;
};

// The connection to the window system and its message loop.
class TApplicationBackend {
public:
    TApplicationBackend() = default;
    TApplicationBackend(const TApplicationBackend&) = delete;
    TApplicationBackend& operator=(const TApplicationBackend&) = delete;
    virtual ~TApplicationBackend() = default;

    // Dispatches messages until Quit.
    virtual void RunLoop() = 0;
    virtual void Quit() = 0;
    virtual TMessageBoxResult ShowMessageBox(THandle owner, const wchar_t* text,
                                             const wchar_t* caption, TMessageBoxType type) = 0;
};

class TFormCore;

// Defined once by each backend. Connecting prints one line and ends the
// process where the window system cannot be reached.
std::unique_ptr<TApplicationBackend> ConnectApplicationBackend();
std::unique_ptr<TFormBackend> CreateFormBackend(TFormCore& form);

} // namespace ui::detail
