// Windows' clipboard for a secret text (secret_clipboard_win32.cpp): what tessaro.exe's Copy and
// tessaro-cli.exe's --clip both put there, so that the two never differ in what keeps a password
// out of the clipboard history, the cloud clipboard and clipboard monitors.
#pragma once

#include <string_view>

namespace tessaro {

// Opens the clipboard for `owner` (a window handle, or nullptr), asking again for a moment while
// another program holds it; false when it stayed held.
bool OpenClipboardSoon(void* owner);

// On the open clipboard: empties it and puts `text` there as Unicode text, with the formats that
// keep it out of the clipboard history, the cloud clipboard and clipboard monitors. False when
// the text could not be put there (nothing of it is left behind then).
bool PutSecretText(std::u16string_view text);

}  // namespace tessaro
