#include "content_digest.h"

#include <bit>

#include "endian.h"

namespace tessaro {
namespace {

// Odd 64-bit constants with well spread bits (the fractional parts of the golden ratio and of
// square roots of small primes), as multiplicative mixers use them.
constexpr std::uint64_t kMul1 = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kMul2 = 0xC2B2AE3D27D4EB4Fu;
constexpr std::uint64_t kMul3 = 0x165667B19E3779F9u;

std::uint64_t Absorb(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * kMul2, 31) * kMul1;
}

// Every input bit reaches every output bit (the finaliser of SplitMix64).
std::uint64_t Avalanche(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t ContentDigest(std::span<const std::uint8_t> bytes) {
    // Eight independent lanes over 64 bytes at a time keep the multipliers busy in parallel: about
    // a byte a cycle less than a plain read of the same bytes.
    constexpr int kLanes = 8;
    std::uint64_t lanes[kLanes];
    for (int i = 0; i < kLanes; ++i) lanes[i] = kMul1 * static_cast<std::uint64_t>(i + 1);
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8 * kLanes; p += 8 * kLanes, left -= 8 * kLanes) {
#pragma GCC unroll 8
        for (int i = 0; i < kLanes; ++i) lanes[i] = Absorb(lanes[i], load64_le(p + 8 * i));
    }
    std::uint64_t h = bytes.size() * kMul3;
    for (int i = 0; i < kLanes; ++i) h = Absorb(h, lanes[i]);
    for (; left >= 8; p += 8, left -= 8) h = Absorb(h, load64_le(p));
    for (; left > 0; ++p, --left) h = std::rotl(h ^ (*p * kMul3), 11) * kMul1;
    return Avalanche(h);
}

}  // namespace tessaro
