#include "clipboard_handoff.h"

namespace tessaro {

bool HandOffToClipboard(std::string_view, int, std::ostream& err) {
    err << "tessaro-cli: --clip is not available on Windows yet.\n";
    return false;
}

}  // namespace tessaro
