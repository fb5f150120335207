/*
 * Gives a test a directory of its own and repeatable bytes to fill files with. The constructor
 * creates the directory, Write puts files in it, and the destructor deletes the tree, so a path
 * from Write is good only while its TempDir lives.
 */
#include "temp_dir.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro::test {

TempDir::TempDir() {
    // A name nobody else has: create_directory fails on one that exists, and is atomic.
    std::random_device seed;
    std::mt19937_64 rng(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0;; ++attempt) {
        // An existing name and a real error both make create_directory return false, so 100 failed
        // tries end here instead of looping forever.
        if (attempt == 100) throw std::runtime_error("cannot make a directory in " + base.string());
        std::filesystem::path candidate = base / ("tessaro-test-" + std::to_string(rng()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = std::move(candidate);
            break;
        }
    }
    // Other users (a test that drops privileges) must be able to reach files in here.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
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

std::vector<std::uint8_t> PatternBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> bytes(size);
    // Keeps the low 8 bits; a standard distribution could give other bytes on another library.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

std::vector<std::uint8_t> WeakBytes(std::size_t size) {
    constexpr std::string_view kLine = "The quick brown fox jumps over the lazy dog.\n";
    std::vector<std::uint8_t> bytes(size);
    // The line has 45 bytes, so byte 45 is 'T' again.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(kLine[i % kLine.size()]);
    return bytes;
}

}  // namespace tessaro::test
