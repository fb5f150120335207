#include <windows.h>

#include <charconv>
#include <cstring>
#include <string>

#include "clipboard_clearer.h"
#include "clipboard_handoff.h"
#include "secret_clipboard.h"
#include "secure_wipe.h"
#include "windows_text.h"

namespace tessaro {
namespace {

// The password as Unicode text, and the formats that keep it out of the clipboard history, the
// cloud clipboard and clipboard monitors. Returns the clipboard's sequence number afterwards, or
// 0 when the text could not be put there.
DWORD PutPassword(std::string_view password) {
    // A window to own the clipboard: opened without one, the clipboard takes no data.
    const HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (owner == nullptr || !OpenClipboardSoon(owner)) {
        if (owner != nullptr) DestroyWindow(owner);
        return 0;
    }
    std::wstring text = WideFromUtf8(password);
    const bool put = PutSecretText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
    SecureWipe(text);
    CloseClipboard();
    DestroyWindow(owner);
    if (!put) return 0;
    const DWORD sequence = GetClipboardSequenceNumber();
    return sequence == 0 ? 1 : sequence;
}

std::wstring ThisProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Starts the clearer detached from the console, so that neither Ctrl+C nor closing the console
// stops it, and with no handle of ours.
bool StartClearer(int seconds, DWORD sequence) {
    const std::wstring program = ThisProgram();
    if (program.empty()) return false;
    std::wstring command = L"\"" + program + L"\" " + WideFromUtf8(kClipboardClearerArgument) +
                           L" " + std::to_wstring(seconds) + L" " + std::to_wstring(sequence);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                        DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &started)) {
        return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

// A Windows session always has a clipboard; a program holding it open is waited for at the copy.
bool ClipboardReachable(std::ostream&) {
    return true;
}

bool HandOffToClipboard(std::string_view password, int seconds, std::ostream& err) {
    const DWORD sequence = PutPassword(password);
    if (sequence == 0) {
        err << "tessaro-cli: the password could not be put on the clipboard.\n";
        return false;
    }
    if (!StartClearer(seconds, sequence)) {
        // The password must not stay behind: taken off again unless something replaced it.
        if (GetClipboardSequenceNumber() == sequence && OpenClipboardSoon(nullptr)) {
            if (GetClipboardSequenceNumber() == sequence) EmptyClipboard();
            CloseClipboard();
        }
        err << "tessaro-cli: the program that clears the clipboard could not be started, so the "
               "password was not left there.\n";
        return false;
    }
    err << "tessaro-cli: " << ClipboardHandedOffText(seconds) << '\n';
    return true;
}

int RunClipboardClearer(const std::vector<std::string>& args) {
    int seconds = 0;
    DWORD sequence = 0;
    if (args.size() != 2 || !ParseNumber(args[0], seconds) || !ParseNumber(args[1], sequence) ||
        seconds < 0) {
        return 2;
    }
    Sleep(static_cast<DWORD>(seconds) * 1000);
    // Another program's copy meanwhile is the user's now: left alone.
    if (GetClipboardSequenceNumber() != sequence) return 0;
    if (!OpenClipboardSoon(nullptr)) return 1;
    // Checked again with the clipboard open, when nobody else can change it.
    if (GetClipboardSequenceNumber() == sequence) EmptyClipboard();
    CloseClipboard();
    return 0;
}

}  // namespace tessaro
