// Text at the edge of the Windows API, which speaks UTF-16: conversions to and from the UTF-8 the
// rest of the program uses, and the system's reasons for its error codes. Windows builds only
// (windows_text_win32.cpp).
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);
// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

// The system's words for a Windows error code, in English ("There is not enough space on the
// disk"), without the full stop and line ending Windows puts after them; empty for 0.
std::string WindowsErrorText(unsigned long error);

}  // namespace tessaro
