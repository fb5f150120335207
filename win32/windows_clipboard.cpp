#include "windows_clipboard.h"

#include <cstring>

namespace tessaro::win32 {
namespace {

// Another program may hold the clipboard for a moment; it is asked again for this long.
constexpr int kOpenAttempts = 25;
constexpr DWORD kOpenRetryMilliseconds = 20;

bool OpenSoon(HWND owner) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(kOpenRetryMilliseconds);
    }
    return false;
}

HGLOBAL Block(const void* data, std::size_t size) {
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

void PutRegistered(const wchar_t* name, const void* data, std::size_t size) {
    const UINT format = RegisterClipboardFormatW(name);
    if (format == 0) return;
    if (const HGLOBAL block = Block(data, size); block != nullptr) {
        if (SetClipboardData(format, block) == nullptr) GlobalFree(block);
    }
}

}  // namespace

bool WindowsClipboard::PutSecret(std::u16string_view text) {
    if (!OpenSoon(owner_)) return false;
    bool put = EmptyClipboard() != 0;
    if (put) {
        SecretU16String copy(text);
        copy.str().push_back(u'\0');
        const HGLOBAL block = Block(copy.str().data(), copy.size() * sizeof(char16_t));
        put = block != nullptr && SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        if (!put && block != nullptr) {
            if (void* at = GlobalLock(block); at != nullptr) {
                SecureZeroMemory(at, GlobalSize(block));
                GlobalUnlock(block);
            }
            GlobalFree(block);
        }
    }
    if (put) {
        // Their presence is what counts for the first; the other two say "no".
        const DWORD no = 0;
        PutRegistered(L"ExcludeClipboardContentFromMonitorProcessing", &no, sizeof no);
        PutRegistered(L"CanIncludeInClipboardHistory", &no, sizeof no);
        PutRegistered(L"CanUploadToCloudClipboard", &no, sizeof no);
    }
    CloseClipboard();
    sequence_ = put ? GetClipboardSequenceNumber() : 0;
    return put;
}

bool WindowsClipboard::Text(SecretU16String& text) {
    if (!OpenSoon(owner_)) return false;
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
    if (!OpenSoon(owner_)) return;
    EmptyClipboard();
    CloseClipboard();
    sequence_ = 0;
}

bool WindowsClipboard::StillOurs() const {
    return sequence_ != 0 && GetClipboardSequenceNumber() == sequence_;
}

void WindowsClipboard::Clear() {
    if (!OpenSoon(owner_)) return;
    // Checked again with the clipboard open, so that nothing put there meanwhile is lost.
    if (StillOurs()) EmptyClipboard();
    CloseClipboard();
    sequence_ = 0;
}

}  // namespace tessaro::win32
