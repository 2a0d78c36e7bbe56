#include "common/FormCore.h"

namespace ui {

TApplication Application;

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    Backend = detail::ConnectApplicationBackend();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (Forms.empty()) {
        form->Core->OnClosed = [this] { Backend->Quit(); };
    }
    Forms.push_back(std::move(form));
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->Core->Show();
        Backend->RunLoop();
    }
    // The run is over. Forms hold native windows, so they go before the
    // connection; and everything goes before exit() starts destroying the
    // window system's own globals.
    Forms.clear();
    Backend.reset();
}

TMessageBoxResult MessageBoxW(THandle owner, const wchar_t* text, const wchar_t* caption,
                              TMessageBoxType type) {
    return Application.Backend->ShowMessageBox(owner, text, caption, type);
}

} // namespace ui
