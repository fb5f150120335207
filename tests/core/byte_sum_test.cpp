#include "byte_sum.h"

#include <gtest/gtest.h>

#include <vector>

#include "temp_dir.h"

namespace tessaro {
namespace {

// Each vector version against the plain loop, at every length around its 16-, 32- and 64-byte
// steps and at every misalignment, on bytes with the top bit set (a signed sum would differ).
TEST(ByteSum, VectorVersionsMatchThePlainLoop) {
    std::vector<std::uint8_t> bytes = test::PatternBytes(400, 9);
    for (std::size_t i = 0; i < 64; ++i) bytes[i] = 0xFF;
    for (std::size_t offset = 0; offset < 32; ++offset) {
        for (std::size_t n = 0; n + offset <= bytes.size() && n <= 300; ++n) {
            const std::uint32_t expected = SumBytesPortable(bytes.data() + offset, n);
#if defined(__x86_64__)
            ASSERT_EQ(SumBytesSse2(bytes.data() + offset, n), expected) << offset << "+" << n;
            if (CpuHasAvx2()) {
                ASSERT_EQ(SumBytesAvx2(bytes.data() + offset, n), expected) << offset << "+" << n;
            }
#endif
        }
    }
    const std::vector<std::uint8_t> ones(951, 0xFF);
    EXPECT_EQ(SumBytesPortable(ones.data(), ones.size()), 951u * 255u);
}

}  // namespace
}  // namespace tessaro
