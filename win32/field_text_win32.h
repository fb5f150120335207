// Reading an edit field's text the way every dialog of the window does: a secret straight into a
// string that wipes what it held, anything else as it is.
#pragma once

#include <windows.h>

#include <string>

#include "secure_wipe.h"

namespace tessaro::win32 {

inline void ReadSecretField(HWND field, SecretU16String& into) {
    SecretU16String text;
    const int length = GetWindowTextLengthW(field);
    text.str().resize(static_cast<std::size_t>(length) + 1);
    const int got =
        GetWindowTextW(field, reinterpret_cast<wchar_t*>(text.str().data()), length + 1);
    text.str().resize(static_cast<std::size_t>(got < 0 ? 0 : got));
    into = std::move(text);
}

inline std::wstring ReadField(HWND field) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace tessaro::win32
