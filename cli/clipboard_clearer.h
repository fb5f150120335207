// The Windows side of `derive --clip` after tessaro-cli.exe has ended: a copy of the program,
// started detached with kClipboardClearerArgument, waits and then clears the clipboard unless
// another program has changed it meanwhile (clipboard_handoff_win32.cpp).
#pragma once

#include <string>
#include <vector>

namespace tessaro {

// The first argument that makes tessaro-cli.exe the clearer; never given by a user.
inline constexpr const char* kClipboardClearerArgument = "--clear-clipboard-later";

// With the arguments after kClipboardClearerArgument (the seconds to wait, the clipboard's
// sequence number when the password was put there): waits, clears, returns the exit status.
int RunClipboardClearer(const std::vector<std::string>& args);

}  // namespace tessaro
