// Built without libwayland-client: Wayland sessions fall back to X11 through Xwayland.
#include "clipboard_owner.h"

namespace tessaro {

std::unique_ptr<ClipboardOwner> TakeWaylandClipboard(std::string_view, std::string& error) {
    error = "this tessaro-clip was built without Wayland support";
    return nullptr;
}

bool ReachWaylandClipboard(std::string& error) {
    return TakeWaylandClipboard({}, error) != nullptr;
}

}  // namespace tessaro
