/*
 * Converts text by asking the system for the size first and then filling a string of exactly that
 * size; error texts are fetched as UTF-16, trimmed and passed through the same conversion.
 */
#include <windows.h>

#include "windows_text.h"

namespace tessaro {

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // With an explicit input length the count includes no terminator, so L"é" gives 2 bytes; a
    // result of 0 means failure and leaves the string empty.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::wstring WideFromUtf8(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
    return wide;
}

std::string WindowsErrorText(unsigned long error) {
    if (error == 0) return {};
    // English first, as the command line speaks it; the system's own language where English
    // texts are not installed.
    const DWORD flags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own block in `text`, hence the cast;
    // that block must go back through LocalFree.
    DWORD length =
        FormatMessageW(flags, nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                       reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        text = nullptr;
        length =
            FormatMessageW(flags, nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    }
    // When both lookups fail, `length` is 0 and `text` null, so this is empty and the numeric
    // fallback below answers.
    std::wstring wide(text != nullptr ? text : L"", length);
    if (text != nullptr) LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ' ||
                             wide.back() == L'.'))
        wide.pop_back();
    if (wide.empty()) return "Windows error " + std::to_string(error);
    return Utf8FromWide(wide);
}

}  // namespace tessaro
