// What a deployment tool and a user at the screen do with an installer, for
// the installer's test under Wine:
//   deploy_tool run COMMAND_LINE     starts a registered command as Windows
//                                    would, waits for it, exits with its code
//   deploy_tool show TITLE BUTTON    waits for a window titled TITLE with
//                                    that button, prints the window's texts
//   deploy_tool answer TITLE BUTTON  the same, then presses the button
// A button's name is its text without the & of its access key.
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::wstring Widen(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(static_cast<std::size_t>(size - 1));
    return wide;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

struct TDialog {
    HWND Window = nullptr;
    HWND Button = nullptr;
};

// A visible top-level window titled `title` (less trailing spaces) with an enabled, visible button
// named `button`.
TDialog FindDialog(const std::wstring& title, const std::wstring& button) {
    TDialog found;
    for (HWND window = GetTopWindow(nullptr); window != nullptr && found.Button == nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        std::wstring caption = TextOf(window);
        caption.erase(caption.find_last_not_of(L' ') + 1); // NSIS ends its captions with one
        if (IsWindowVisible(window) == FALSE || caption != title) {
            continue;
        }
        for (HWND child : Descendants(window)) {
            std::wstring name = TextOf(child);
            std::erase(name, L'&');
            if (ClassOf(child) == L"Button" && name == button && IsWindowVisible(child) != FALSE &&
                IsWindowEnabled(child) != FALSE) {
                found = {window, child};
            }
        }
    }
    return found;
}

int Run(const char* commandLine) {
    std::wstring command = Widen(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == FALSE) {
        std::printf("cannot start %s (error %lu)\n", commandLine, GetLastError());
        return 255;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

int Answer(const char* title, const char* button, bool press) {
    TDialog dialog;
    for (int waited = 0; waited < 30000 && dialog.Button == nullptr; waited += 100) {
        dialog = FindDialog(Widen(title), Widen(button));
        if (dialog.Button == nullptr) {
            Sleep(100);
        }
    }
    if (dialog.Button == nullptr) {
        std::printf("no window \"%s\" with a button \"%s\"\n", title, button);
        return 1;
    }
    // Its texts may be filled in after its buttons appear.
    std::vector<std::wstring> texts;
    for (int waited = 0; waited < 5000 && texts.empty(); waited += 100) {
        Sleep(100);
        for (HWND child : Descendants(dialog.Window)) {
            const std::wstring text = TextOf(child);
            if (ClassOf(child) == L"Static" && IsWindowVisible(child) != FALSE && !text.empty()) {
                texts.push_back(text);
            }
        }
    }
    for (const std::wstring& text : texts) {
        std::printf("%ls\n", text.c_str());
    }
    if (press) {
        PostMessageW(dialog.Button, BM_CLICK, 0, 0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "run" && argc == 3) {
        return Run(argv[2]);
    }
    if ((verb == "show" || verb == "answer") && argc == 4) {
        return Answer(argv[2], argv[3], verb == "answer");
    }
    std::printf("usage: deploy_tool run COMMAND_LINE | show TITLE BUTTON | answer TITLE BUTTON\n");
    return 2;
}
