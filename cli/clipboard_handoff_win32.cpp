#include <windows.h>

#include <charconv>
#include <cstring>
#include <string>

#include "clipboard_clearer.h"
#include "clipboard_handoff.h"
#include "secure_wipe.h"
#include "windows_text.h"

namespace tessaro {
namespace {

// Another program may have the clipboard open for a moment; it is asked again for this long.
constexpr int kOpenAttempts = 50;
constexpr DWORD kOpenRetryMilliseconds = 20;

bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(kOpenRetryMilliseconds);
    }
    return false;
}

// A block of the clipboard's memory holding `size` bytes from `data`; nullptr when there is none.
HGLOBAL ClipboardBlock(const void* data, std::size_t size) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == nullptr) return nullptr;
    void* at = GlobalLock(block);
    if (at == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(at, data, size);
    GlobalUnlock(block);
    return block;
}

// Puts a registered format with `data` on the open clipboard; false when it could not.
bool PutFormat(UINT format, const void* data, std::size_t size) {
    if (format == 0) return false;
    const HGLOBAL block = ClipboardBlock(data, size);
    if (block == nullptr) return false;
    if (SetClipboardData(format, block) == nullptr) {
        GlobalFree(block);
        return false;
    }
    return true;
}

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
    bool put = EmptyClipboard() != 0;
    if (put) {
        std::wstring text = WideFromUtf8(password);
        text.push_back(L'\0');
        const HGLOBAL block = ClipboardBlock(text.data(), text.size() * sizeof(wchar_t));
        SecureWipe(text);
        put = block != nullptr && SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        if (!put && block != nullptr) {
            // Never handed over: wiped and freed here.
            if (void* at = GlobalLock(block); at != nullptr) {
                SecureZeroMemory(at, GlobalSize(block));
                GlobalUnlock(block);
            }
            GlobalFree(block);
        }
    }
    if (put) {
        const DWORD no = 0;
        const BYTE any = 0;
        // Clipboard history, the cloud clipboard and monitoring programs skip what carries these.
        PutFormat(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"), &any,
                  sizeof any);
        PutFormat(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"), &no, sizeof no);
        PutFormat(RegisterClipboardFormatW(L"CanUploadToCloudClipboard"), &no, sizeof no);
    }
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
