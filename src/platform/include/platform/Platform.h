// The platform layer the program is written against, and the only header of
// it that the program includes: an application object with its message loop,
// forms created from a description held as data, push buttons and labels
// anchored to their form's edges, a form's native handle, the modal message
// box, and the pseudo-random generator seeded once per run. A common core does
// what every platform shares; a backend folder beside it supplies the hooks
// of one window system, and the build picks one, so the program has no
// platform conditionals.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

class TForm;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler is a method of the form, given the object that raised it.
// A table names it as Handler<&TFormX::Method>, so a misspelt handler does not
// compile; the form calls it through a plain function pointer. Whether one is
// assigned is kept apart, because a compile-time check cannot always compare a
// function's address with null (it cannot in UndefinedBehaviorSanitizer builds).
struct TNotifyEvent {
    void (*Invoke)(TForm& form, TObject* Sender) = nullptr;
    bool Assigned = false;
};

namespace detail {
template <class Method> struct TMethodClass;
template <class Form> struct TMethodClass<void (Form::*)(TObject*)> { using Type = Form; };
template <auto Method> void Dispatch(TForm& form, TObject* sender) {
    using Form = typename TMethodClass<decltype(Method)>::Type;
    (static_cast<Form&>(form).*Method)(sender);
}
} // namespace detail

template <auto Method> inline constexpr TNotifyEvent Handler{&detail::Dispatch<Method>, true};

// The edges of the form that a control keeps its distance to when the form is
// resized. Anchored to both edges of an axis, the control stretches; to the
// far edge only, it moves; otherwise it stays where it was designed.
enum class TAnchors : std::uint8_t { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

constexpr TAnchors operator|(TAnchors a, TAnchors b) {
    return static_cast<TAnchors>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(TAnchors set, TAnchors edge) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(edge)) != 0;
}

enum class TControlClass : std::uint8_t { Label, Button };
enum class TAlignment : std::uint8_t { Left, Center, Right };

inline constexpr int NoTabStop = -1;

// Positions and sizes are in pixels at 96 dots per inch; the backend scales
// them to the screen's density.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(const TBounds&, const TBounds&) = default;
};

// One control of a form, written with named fields so that a table of them
// reads like a form: a label leaves TabOrder and OnClick as they are.
struct TControlDescription {
    TControlClass Class;
    std::string_view Name;
    TBounds Bounds;
    TAnchors Anchors = TAnchors::Left | TAnchors::Top;
    std::string_view Caption; // UTF-8
    TAlignment Alignment = TAlignment::Left;
    int TabOrder = NoTabStop; // 0 is reached first
    TNotifyEvent OnClick = {};
};

struct TFont {
    std::string_view Name; // the platform's sans-serif face stands in where it is missing
    int Size;              // points: its height in pixels follows the window's density
};

// A form's whole layout.
struct TFormDescription {
    std::string_view Name;
    std::string_view Caption; // UTF-8
    int ClientWidth;          // pixels at 96 dots per inch
    int ClientHeight;
    TFont Font; // inherited by every control
    std::span<const TControlDescription> Controls;
};

// A description that has passed the layout checks. It is made only at compile
// time, from a description that is itself a constant, and a form is built
// only from one, so a table whose tab order has gaps or repeats, a button
// without a handler, a label that would take focus or a repeated name never
// builds.
class TCheckedDescription {
public:
    consteval TCheckedDescription(const TFormDescription& description) // NOLINT: implicit
        : Description(&description) {
        Validate(description);
    }

    const TFormDescription& operator*() const { return *Description; }

private:
    // Throwing here is how a consteval function refuses to compile.
    static consteval void Require(bool condition, const char* fault) {
        if (!condition) {
            throw fault;
        }
    }

    static consteval void Validate(const TFormDescription& description) {
        int tabStops = 0;
        for (const TControlDescription& control : description.Controls) {
            Require(!control.Name.empty(), "every control needs a name");
            for (const TControlDescription& other : description.Controls) {
                Require(&other == &control || other.Name != control.Name, "duplicate control name");
            }
            const bool isButton = control.Class == TControlClass::Button;
            Require(isButton == control.OnClick.Assigned, "exactly the buttons have a handler");
            Require(isButton == (control.TabOrder != NoTabStop), "exactly the buttons take focus");
            tabStops += isButton ? 1 : 0;
        }
        for (int position = 0; position < tabStops; ++position) {
            int holders = 0;
            for (const TControlDescription& control : description.Controls) {
                holders += control.TabOrder == position ? 1 : 0;
            }
            Require(holders == 1, "tab orders must be 0, 1, 2, ... without gaps or repeats");
        }
    }

    const TFormDescription* Description;
};

// The native window handle of a form: an X11 window id, a Win32 HWND, or
// whatever else identifies a window to its backend.
enum class THandle : std::uintptr_t {};

// A control built from one row of its form's description: what a handler
// receives as its sender. The form owns it.
class TControl : public TObject {};

namespace detail {
class TFormCore;
class TApplicationBackend;
} // namespace detail

class TForm : public TObject {
public:
    explicit TForm(TCheckedDescription description);
    ~TForm() override;

    // Closing the application's main form ends its message loop.
    void Close();
    THandle Handle() const;

private:
    friend class TApplication;
    std::unique_ptr<detail::TFormCore> Core;
};

// A message box's buttons and icon, and the button that dismissed it. They
// keep the system's values under names of their own, since the system's
// names are macros.
enum class TMessageBoxType : unsigned { Ok = 0 };
enum class TMessageBoxResult : int { Ok = 1 };

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Connects to the windowing system. Where that is impossible it prints one
    // line saying why and ends the process with a non-zero code.
    void Initialize();

    // Every backend gives the main form its own taskbar button, which is what
    // true asks for; there is no hidden owner window to carry it instead.
    bool MainFormOnTaskBar = false;

    // Creates a form of the given class, which the application owns from then
    // on; the first form created becomes the main form.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    TForm* MainForm() const { return Forms.empty() ? nullptr : Forms.front().get(); }

    // Shows the main form and dispatches messages until it closes; then the
    // run is over, and the forms and the connection to the windowing system
    // are released. Initialize may start another run after it.
    void Run();

private:
    friend TMessageBoxResult MessageBoxW(THandle owner, const wchar_t* text, const wchar_t* caption,
                                         TMessageBoxType type);
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<detail::TApplicationBackend> Backend;
    std::vector<std::unique_ptr<TForm>> Forms; // destroyed before Backend
};

extern TApplication Application;

// The modal message box, owned by and disabling `owner` until dismissed.
// TMessageBoxType::Ok, one OK button and no icon, is the only type the
// program uses.
TMessageBoxResult MessageBoxW(THandle owner, const wchar_t* text, const wchar_t* caption,
                              TMessageBoxType type);

// A pseudo-random integer uniform over 0..bound-1 (0 < bound). The generator
// is seeded once from the clocks before the program's own code runs, and
// every call continues its sequence.
int Random(int bound);

} // namespace ui
