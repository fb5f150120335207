// Paths to and from the UTF-8 text the program speaks. A path made from a plain std::string takes
// its bytes in the system's narrow encoding, which on Windows is a code page, not UTF-8 (MinGW
// widens byte by byte): every path that comes from the user's text is made here instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace tessaro
