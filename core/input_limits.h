// Every limit on what a user gives the program, once, so that the window, tessaro-cli and the
// clipboard helper take exactly the same, and the words each limit is stated in wherever it shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaro {

// The derived password's length, in characters.
inline constexpr int kMinPasswordLength = 6;
inline constexpr int kMaxPasswordLength = 64;
inline constexpr int kDefaultPasswordLength = 15;

// The password a keyfile is sealed with, in UTF-16 units as typed. The Mount dialog's field takes
// at most 64, so a longer password would seal a file that the window could never open.
inline constexpr int kMinSealPasswordLength = 6;
inline constexpr int kMaxSealPasswordLength = 64;

// Site name, username and master password, in UTF-16 units.
inline constexpr int kMaxTextLength = 128;
// A path field takes any path the platform allows, so a long path never stops a pull.
inline constexpr int kMaxPathLength = 4096;
// One secret line read by tessaro-cli, and the password handed to the clipboard helper, in bytes:
// far more than any password the window takes (64 or 128 characters of up to 3 UTF-8 bytes
// each), and small enough that input that is not a password is refused at once.
inline constexpr std::size_t kMaxSecretBytes = 4096;

// How long a copied password stays on the desktop clipboard, in seconds, for the window's Copy
// and for `tessaro-cli derive --clip` alike. Left there indefinitely, any program (or a clipboard
// manager's history) could read it long after it was pasted.
inline constexpr int kDefaultClipSeconds = 45;
inline constexpr int kMaxClipSeconds = 86'400;

// A keyfile must have at least this many bytes; only its first 10 MiB are ever read.
inline constexpr std::uint64_t kMinKeyfileSize = 51'200;
inline constexpr std::uint64_t kMaxKeyfileBytes = 10'485'760;

// "6 to 64": the derived password's lengths.
std::string PasswordLengthRange();
// "1 to 86400": the seconds a copied password may stay on the clipboard.
std::string ClipSecondsRange();
// "the password is longer than 4096 bytes": a secret over kMaxSecretBytes; `what` names it.
std::string SecretTooLongMessage(const std::string& what);

}  // namespace tessaro
