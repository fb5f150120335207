// Converting typed (UTF-16) text to the single-byte Western code page the passwords are
// hashed in, and UTF-8 <-> UTF-16 for text that arrives from a terminal.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// Windows-1252 with Windows' default best-fit replacements ("Ā" -> "A") and "?" where there is
// none. One byte per UTF-16 unit (so each half of a surrogate pair becomes "?"); the result ends
// at the first zero byte, i.e. at an embedded U+0000.
std::string NarrowToAnsi(std::u16string_view text);

// One UTF-16 unit to its Windows-1252 byte, best fit included.
unsigned char AnsiByteFor(char16_t unit);

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace tessaro
