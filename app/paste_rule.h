// What the Paste buttons take from the clipboard's text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// A paste takes at most this many UTF-16 units.
inline constexpr std::size_t kPasteLimit = 64;

// The clipboard's text up to its first zero character and at most kPasteLimit units of it,
// unchanged otherwise (spaces and line breaks included).
std::u16string PastedText(std::u16string_view clipboard);

}  // namespace tessaro
