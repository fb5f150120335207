// Byte buffers as the tests hold them, and reading a whole file into one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace tessaro::test {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes; empty when it cannot be read.
inline Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tessaro::test
