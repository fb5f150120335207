// The desktop services a window uses: message boxes, the file pickers and the web browser. The
// dialogs reach them only through this port, which each toolkit implements (Qt's boxes and
// pickers, Win32's), and tests answer in advance.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

enum class MessageIcon { Information, Warning, Critical };

// A window as its toolkit knows it (a QWidget*, an HWND): the port only hands it back to the
// toolkit, as the owner of a box or a picker.
struct WindowRef {
    void* handle = nullptr;
};

// Texts are UTF-16 as the windows hold them; a path is the file name as FromFsName gives it.
class ShellPort {
public:
    virtual ~ShellPort() = default;

    // A modal message box owned by `owner`, with one OK button. `detail`, when given, is shown
    // below the text (the system's reason for a failure), so the text itself stays as it is.
    virtual void ShowMessage(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                             std::u16string_view text, std::u16string_view detail) = 0;
    // The path of an existing file the user picked, or an empty string when they cancelled.
    virtual std::u16string GetOpenFileName(WindowRef owner, std::u16string_view filter) = 0;
    // The path of a file to append to, new or existing, or an empty string when they cancelled.
    // Picking an existing file asks nothing: its bytes are kept and only added to.
    virtual std::u16string GetSaveFileName(WindowRef owner, std::u16string_view filter) = 0;
    // Opens a web address with the desktop's browser.
    virtual void OpenUrl(std::u16string_view url) = 0;
    // A modal question box owned by `owner` with Yes and No; No is the default (Enter, Escape and
    // the close box answer No). True for Yes.
    virtual bool AskYesNo(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                          std::u16string_view text) = 0;
};

}  // namespace tessaro
