// `derive --clip`: the password goes to the desktop clipboard instead of standard output. On Linux
// the clipboard is held by the helper tessaro-clip, so that tessaro-cli links no toolkit and the
// shell gets its prompt back while the clipboard is still being served
// (clipboard_handoff_posix.cpp). On Windows the clipboard keeps the text itself, and a detached
// copy of tessaro-cli.exe clears it later (clipboard_handoff_win32.cpp).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "input_limits.h"

namespace tessaro {

// Puts `password` on the clipboard, to be cleared after `seconds` unless another program has put
// something there meanwhile. Says on `err` that it is done, or why it failed (then returns
// false).
bool HandOffToClipboard(std::string_view password, int seconds, std::ostream& err);

// Whether the clipboard could be had now (the helper is there and the display answers), asked
// before any secret is typed; says why not on `err` (then returns false).
bool ClipboardReachable(std::ostream& err);

// "the password is on the clipboard and will be cleared in 45 seconds.": what a successful
// hand-off says after "tessaro-cli: ".
std::string ClipboardHandedOffText(int seconds);

}  // namespace tessaro
