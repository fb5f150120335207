// Built without Xlib: X11 sessions are told so.
#include "clipboard_owner.h"

namespace tessaro {

std::unique_ptr<ClipboardOwner> TakeX11Clipboard(std::string_view, std::string& error) {
    error = "this tessaro-clip was built without X11 support";
    return nullptr;
}

bool ReachX11Clipboard(std::string& error) {
    return TakeX11Clipboard({}, error) != nullptr;
}

}  // namespace tessaro
