// Built without Xlib: X11 sessions are told so.
#include "clipboard_owner.h"

namespace tessaro {

std::unique_ptr<ClipboardOwner> TakeX11Clipboard(std::string_view, std::string& error) {
    error = "this tessaro-clip was built without X11 support";
    return nullptr;
}

}  // namespace tessaro
