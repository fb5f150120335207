// How long a copied password stays on the desktop clipboard, for the window's Copy and for
// `tessaro-cli derive --clip` alike. Left there indefinitely, any program (or a clipboard
// manager's history) could read it long after it was pasted.
#pragma once

namespace tessaro {

inline constexpr int kDefaultClipSeconds = 45;
inline constexpr int kMaxClipSeconds = 86'400;

}  // namespace tessaro
