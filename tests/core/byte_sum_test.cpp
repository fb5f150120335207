#include "byte_sum.h"

#include <gtest/gtest.h>

#include <vector>

#include "each_sum_path.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

class ByteSum : public test::EachSumPath {};

// Each path against the plain loop, for block sizes around the 16-, 32- and 64-byte steps, at
// every misalignment of the first block within a 64-byte line, on bytes with the top bit set (a
// signed sum would differ). The buffer ends exactly where the blocks do, so AddressSanitizer
// catches a read past the end.
TEST_P(ByteSum, MatchesThePlainLoop) {
    for (std::size_t block :
         {1u, 4u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 95u, 96u, 97u, 130u, 951u}) {
        const std::size_t count = 37;
        for (std::size_t offset = 0; offset < 64; offset += (block > 100 ? 7 : 1)) {
            std::vector<std::uint8_t> bytes =
                test::PatternBytes(offset + block * count, static_cast<std::uint32_t>(block));
            for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] |= 0x80;
            std::vector<std::uint32_t> expected(count), got(count);
            SumBlocksPortable(bytes.data() + offset, block, count, expected.data());
            SumBlocks(bytes.data() + offset, block, count, got.data());
            ASSERT_EQ(got, expected) << "block " << block << " offset " << offset;
        }
    }
    const std::vector<std::uint8_t> ones(951, 0xFF);
    std::uint32_t sum = 0;
    SumBlocks(ones.data(), ones.size(), 1, &sum);
    EXPECT_EQ(sum, 951u * 255u);
}

TESSARO_FOR_EACH_SUM_PATH(ByteSum);

}  // namespace
}  // namespace tessaro
