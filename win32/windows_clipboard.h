// The Windows clipboard as the window uses it: a password goes there as Unicode text with the
// formats that keep it out of the clipboard history, the cloud clipboard and clipboard monitors,
// and is cleared later only while it is still the clipboard's content (its sequence number).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "clipboard_policy.h"
#include "secure_wipe.h"

namespace tessaro::win32 {

class WindowsClipboard : public ClipboardPort {
public:
    explicit WindowsClipboard(HWND owner) : owner_(owner) {}

    // Puts `text` on the clipboard; false when the clipboard could not be had.
    bool PutSecret(std::u16string_view text);
    // The clipboard's Unicode text, or nothing when it holds none.
    bool Text(SecretU16String& text);
    // Empties the clipboard of every format, whoever put them there.
    void Empty();

    bool StillOurs() const override;
    void Clear() override;

private:
    HWND owner_;
    DWORD sequence_ = 0;  // after our last copy; 0 when there was none
};

}  // namespace tessaro::win32
