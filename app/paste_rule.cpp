/*
 * Narrows a view of the text twice, at a zero and at the limit, and copies once.
 */
#include "paste_rule.h"

#include <algorithm>

namespace tessaro {

std::u16string PastedText(std::u16string_view clipboard) {
    const std::size_t zero = clipboard.find(u'\0');
    if (zero != std::u16string_view::npos) clipboard = clipboard.substr(0, zero);
    return std::u16string(clipboard.substr(0, std::min(clipboard.size(), kPasteLimit)));
}

}  // namespace tessaro
