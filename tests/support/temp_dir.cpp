/*
 * Gives a test a uniquely named directory that lives as long as its TempDir object, and builds
 * byte contents to put in it. Failing to create the directory or write a file throws, while
 * cleanup errors are ignored. The byte builders depend on their arguments alone.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaro-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path is taken from `pattern` only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // Other users (a test that drops privileges) must be able to reach files in here.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& name,
                                     const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

// The standard fixes mt19937's sequence for a seed; each byte keeps the low 8 bits of one output.
std::vector<std::uint8_t> PatternBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

std::vector<std::uint8_t> WeakBytes(std::size_t size) {
    // The line is 45 bytes with its newline, so byte 45 is 'T' again and a size of 100 ends after
    // "The quick ".
    constexpr std::string_view kLine = "The quick brown fox jumps over the lazy dog.\n";
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(kLine[i % kLine.size()]);
    return bytes;
}

}  // namespace tessaro::test
