#include "clipboard_handoff.h"

namespace tessaro {

namespace {

bool NotYet(std::ostream& err) {
    err << "tessaro-cli: --clip is not available on Windows yet.\n";
    return false;
}

}  // namespace

bool ClipboardReachable(std::ostream& err) {
    return NotYet(err);
}

bool HandOffToClipboard(std::string_view, int, std::ostream& err) {
    return NotYet(err);
}

}  // namespace tessaro
