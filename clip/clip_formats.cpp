/*
 * Both functions work from one list: OfferedTypes builds it from the text, and DataForType builds
 * it again for each request, so the answer depends on the same ASCII test as the offer.
 */
#include "clip_formats.h"

#include <algorithm>
#include <array>

namespace tessaro {
namespace {

constexpr std::array<std::string_view, 3> kUtf8Types = {"text/plain;charset=utf-8", "UTF8_STRING",
                                                        "text/plain"};
constexpr std::array<std::string_view, 2> kLatin1Types = {"STRING", "TEXT"};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::vector<std::string_view> OfferedTypes(std::string_view text) {
    std::vector<std::string_view> types(kUtf8Types.begin(), kUtf8Types.end());
    if (IsAscii(text)) types.insert(types.end(), kLatin1Types.begin(), kLatin1Types.end());
    types.push_back(kPasswordHintType);
    return types;
}

std::optional<std::string_view> DataForType(std::string_view type, std::string_view text) {
    // The hint is in the offered list too; without this early return it would be answered with the
    // password itself.
    if (type == kPasswordHintType) return kPasswordHintData;
    const std::vector<std::string_view> offered = OfferedTypes(text);
    // For "é", STRING is not in the list, so asking for it gives nullopt.
    if (std::find(offered.begin(), offered.end(), type) == offered.end()) return std::nullopt;
    return text;
}

}  // namespace tessaro
