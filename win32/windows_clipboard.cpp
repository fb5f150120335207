#include "windows_clipboard.h"

#include "secret_clipboard.h"

namespace tessaro::win32 {

bool WindowsClipboard::PutSecret(std::u16string_view text) {
    if (!OpenClipboardSoon(owner_)) return false;
    const bool put = PutSecretText(text);
    CloseClipboard();
    sequence_ = put ? GetClipboardSequenceNumber() : 0;
    return put;
}

bool WindowsClipboard::Text(SecretU16String& text) {
    if (!OpenClipboardSoon(owner_)) return false;
    bool got = false;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* at = static_cast<const char16_t*>(GlobalLock(data)); at != nullptr) {
            const std::size_t units = GlobalSize(data) / sizeof(char16_t);
            std::size_t length = 0;
            while (length < units && at[length] != u'\0') ++length;
            text = SecretU16String(std::u16string_view(at, length));
            GlobalUnlock(data);
            got = true;
        }
    }
    CloseClipboard();
    return got;
}

void WindowsClipboard::Empty() {
    if (!OpenClipboardSoon(owner_)) return;
    EmptyClipboard();
    CloseClipboard();
    sequence_ = 0;
}

bool WindowsClipboard::StillOurs() const {
    return sequence_ != 0 && GetClipboardSequenceNumber() == sequence_;
}

void WindowsClipboard::Clear() {
    if (!OpenClipboardSoon(owner_)) return;
    // Checked again with the clipboard open, so that nothing put there meanwhile is lost.
    if (StillOurs()) EmptyClipboard();
    CloseClipboard();
    sequence_ = 0;
}

}  // namespace tessaro::win32
