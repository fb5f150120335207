// The Windows clipboard as the tests read it back.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tessaro::test {

// Opens the clipboard for `owner`, waiting a little while another program has it open.
inline bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

// The clipboard's text, or nothing when it holds none.
inline std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboardSoon(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* at = static_cast<const wchar_t*>(GlobalLock(data)); at != nullptr) {
            text = at;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace tessaro::test
