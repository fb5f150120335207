// The formats a password is offered in on the clipboard: the text itself under the names that
// X11 and Wayland programs ask for, and the hint that tells clipboard managers not to keep it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tessaro {

// Clipboard managers that see this type with the data "secret" leave the entry out of their
// history.
inline constexpr std::string_view kPasswordHintType = "x-kde-passwordManagerHint";
inline constexpr std::string_view kPasswordHintData = "secret";

// The types to offer for `text`, most specific first. The Latin-1 names (STRING, TEXT) are
// offered only for ASCII text, which reads the same in UTF-8 and Latin-1.
std::vector<std::string_view> OfferedTypes(std::string_view text);

// The bytes to hand over for `type`, or nothing when `type` is not offered.
std::optional<std::string_view> DataForType(std::string_view type, std::string_view text);

}  // namespace tessaro
