// A scratch directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tessaro::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to a file in the directory and returns its path.
    std::filesystem::path Write(const std::string& name,
                                const std::vector<std::uint8_t>& bytes) const;

private:
    std::filesystem::path path_;
};

// Deterministic pseudo-random bytes (a fixed seed), so failures reproduce.
std::vector<std::uint8_t> PatternBytes(std::size_t size, std::uint32_t seed = 1);

// A weak keyfile that is still usable: one line of text over and over (about 3 bits a cell, below
// the weak level and above the degenerate one, which is refused).
std::vector<std::uint8_t> WeakBytes(std::size_t size);

}  // namespace tessaro::test
