#include "content_digest.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "temp_dir.h"

namespace tessaro {
namespace {

// Whatever a torn read can do to the bytes (a bit or a byte changed, words of two lanes or two
// rounds swapped, the tail cut) gives another digest.
TEST(ContentDigest, EveryLikelyDifferenceShows) {
    const std::vector<std::uint8_t> base = test::PatternBytes(300, 5);
    const std::uint64_t digest = ContentDigest(base);
    std::set<std::uint64_t> seen = {digest};
    for (std::size_t i = 0; i < base.size() * 8; ++i) {
        std::vector<std::uint8_t> flipped = base;
        flipped[i / 8] ^= static_cast<std::uint8_t>(1u << (i % 8));
        EXPECT_TRUE(seen.insert(ContentDigest(flipped)).second) << "bit " << i;
    }
    for (const auto& [a, b] : {std::pair{0, 8}, {0, 64}, {8, 72}, {256, 264}}) {
        std::vector<std::uint8_t> swapped = base;
        std::swap_ranges(swapped.begin() + a, swapped.begin() + a + 8, swapped.begin() + b);
        EXPECT_NE(ContentDigest(swapped), digest) << a << " <-> " << b;
    }
    for (std::size_t n = 0; n < base.size(); ++n)
        EXPECT_TRUE(seen.insert(ContentDigest(std::span(base).first(n))).second) << n << " bytes";
    // Zeros of different lengths, the content of a file cut back or grown.
    const std::vector<std::uint8_t> zeros(200, 0);
    for (std::size_t n = 1; n <= zeros.size(); ++n)
        EXPECT_TRUE(seen.insert(ContentDigest(std::span(zeros).first(n))).second) << n << " zeros";
}

}  // namespace
}  // namespace tessaro
