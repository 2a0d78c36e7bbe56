// What a deployment tool and a user at the screen do with an installer, for
// the installer's test under Wine:
//   deploy_tool run COMMAND_LINE [TEMP]
//                                    starts a command line as Windows would,
//                                    with TEMP as its temporary folder if
//                                    given, waits for it, exits with its code
//   deploy_tool registered KEY VALUE [TEMP]
//                                    the same with the command registered as
//                                    VALUE under HKLM\KEY (64-bit view)
//   deploy_tool value KEY VALUE      prints that registered value in UTF-8
//   deploy_tool hold FILE            keeps FILE open, as another program may,
//                                    so that it cannot be deleted, until its
//                                    standard input ends
//   deploy_tool take NAME            holds a mutex of that name, made as any
//                                    user's program makes one, until its
//                                    standard input ends
//   deploy_tool show TITLE BUTTON    waits for a window titled TITLE with
//                                    that button, prints the window's texts
//   deploy_tool answer TITLE BUTTON  the same, then presses the button
// A button's name is its text without the & of its access key.
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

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

int Run(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == FALSE) {
        std::printf("cannot start %ls (error %lu)\n", command.c_str(), GetLastError());
        return 255;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// A string a program registered under HKLM\KEY, as a deployment tool reads
// it; empty when there is none.
std::wstring Registered(const wchar_t* key, const wchar_t* value) {
    DWORD size = 0;
    const DWORD flags = RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, value, flags, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::wstring text(size / sizeof(wchar_t), L'\0');
    RegGetValueW(HKEY_LOCAL_MACHINE, key, value, flags, nullptr, text.data(), &size);
    text.resize(text.find(L'\0'));
    return text;
}

int PrintUtf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.c_str(), 1, utf8.size() - 1, stdout);
    return text.empty() ? 1 : 0;
}

int Answer(const wchar_t* title, const wchar_t* button, bool press) {
    TDialog dialog;
    for (int waited = 0; waited < 30000 && dialog.Button == nullptr; waited += 100) {
        dialog = FindDialog(title, button);
        if (dialog.Button == nullptr) {
            Sleep(100);
        }
    }
    if (dialog.Button == nullptr) {
        std::printf("no window \"%ls\" with a button \"%ls\"\n", title, button);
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

// Says so once `held` (a handle to `what`, or none) is held, then holds it
// until standard input ends: the test is done with it.
int HoldUntilInputEnds(HANDLE held, const wchar_t* what) {
    if (held == nullptr || held == INVALID_HANDLE_VALUE) {
        std::printf("cannot hold %ls (error %lu)\n", what, GetLastError());
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(held);
    return 0;
}

// The temporary folder of the commands this tool starts.
void SetTemporaryFolder(const wchar_t* folder) {
    SetEnvironmentVariableW(L"TEMP", folder);
    SetEnvironmentVariableW(L"TMP", folder);
}

int wmain(int argc, wchar_t** argv) {
    const std::wstring verb = argc > 1 ? argv[1] : L"";
    if (verb == L"run" && (argc == 3 || argc == 4)) {
        if (argc == 4) {
            SetTemporaryFolder(argv[3]);
        }
        return Run(argv[2]);
    }
    if (verb == L"registered" && (argc == 4 || argc == 5)) {
        if (argc == 5) {
            SetTemporaryFolder(argv[4]);
        }
        const std::wstring command = Registered(argv[2], argv[3]);
        if (command.empty()) {
            std::printf("no value %ls under HKLM\\%ls\n", argv[3], argv[2]);
            return 255;
        }
        return Run(command);
    }
    if (verb == L"value" && argc == 4) {
        return PrintUtf8(Registered(argv[2], argv[3]));
    }
    if (verb == L"hold" && argc == 3) {
        return HoldUntilInputEnds(CreateFileW(argv[2], GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr),
                                  argv[2]);
    }
    if (verb == L"take" && argc == 3) {
        // A mutex of that name, made as any user's program makes one.
        return HoldUntilInputEnds(CreateMutexW(nullptr, FALSE, argv[2]), argv[2]);
    }
    if ((verb == L"show" || verb == L"answer") && argc == 4) {
        return Answer(argv[2], argv[3], verb == L"answer");
    }
    std::printf("usage: deploy_tool run COMMAND_LINE [TEMP] | registered KEY VALUE [TEMP] |"
                " value KEY VALUE | hold FILE | take NAME |"
                " show TITLE BUTTON | answer TITLE BUTTON\n");
    return 2;
}
