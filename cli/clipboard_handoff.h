// `derive --clip`: the password goes to the desktop clipboard instead of standard output. The
// clipboard is held by the helper tessaro-clip, so that tessaro-cli links no toolkit and the
// shell gets its prompt back while the clipboard is still being served.
#pragma once

#include <ostream>
#include <string_view>

#include "input_limits.h"

namespace tessaro {

// Hands `password` to tessaro-clip, which clears the clipboard after `seconds` unless another
// program has put something there meanwhile. Says on `err` that it is done, or why it failed
// (then returns false).
bool HandOffToClipboard(std::string_view password, int seconds, std::ostream& err);

// Whether the clipboard could be had now (the helper is there and the display answers), asked
// before any secret is typed; says why not on `err` (then returns false).
bool ClipboardReachable(std::ostream& err);

}  // namespace tessaro
