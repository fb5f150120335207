#include <windows.h>

#include <cstring>

#include "secret_clipboard.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

// Another program may have the clipboard open for a moment; it is asked again for this long.
constexpr int kOpenAttempts = 50;
constexpr DWORD kOpenRetryMilliseconds = 20;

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

// Puts a registered format with `data` on the open clipboard.
void PutFormat(const wchar_t* name, const void* data, std::size_t size) {
    const UINT format = RegisterClipboardFormatW(name);
    if (format == 0) return;
    if (const HGLOBAL block = ClipboardBlock(data, size); block != nullptr) {
        if (SetClipboardData(format, block) == nullptr) GlobalFree(block);
    }
}

}  // namespace

bool OpenClipboardSoon(void* owner) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(static_cast<HWND>(owner))) return true;
        Sleep(kOpenRetryMilliseconds);
    }
    return false;
}

bool PutSecretText(std::u16string_view text) {
    if (!EmptyClipboard()) return false;
    SecretU16String copy(text);
    copy.str().push_back(u'\0');
    const HGLOBAL block = ClipboardBlock(copy.str().data(), copy.size() * sizeof(char16_t));
    if (block == nullptr) return false;
    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
        // Never handed over: wiped and freed here.
        if (void* at = GlobalLock(block); at != nullptr) {
            SecureZeroMemory(at, GlobalSize(block));
            GlobalUnlock(block);
        }
        GlobalFree(block);
        return false;
    }
    const DWORD no = 0;
    const BYTE any = 0;
    // Clipboard history, the cloud clipboard and monitoring programs skip what carries these.
    PutFormat(L"ExcludeClipboardContentFromMonitorProcessing", &any, sizeof any);
    PutFormat(L"CanIncludeInClipboardHistory", &no, sizeof no);
    PutFormat(L"CanUploadToCloudClipboard", &no, sizeof no);
    return true;
}

}  // namespace tessaro
