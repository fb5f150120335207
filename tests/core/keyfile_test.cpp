/*
 * Writes patterned bytes to a temporary folder, loads them as a keyfile and checks the status and
 * the pool. Where a load succeeds, its tables are compared with ones built in memory or with those
 * of a second load. A refused load must leave the pool as it was, whether still unbuilt or already
 * filled.
 */
#include "keyfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace tessaro {
namespace {

using test::PatternBytes;
using test::TempDir;

// Goes around LoadKeyfile, so the expected tables do not depend on how a file is read.
Pool BuiltFrom(const std::vector<std::uint8_t>& bytes) {
    Pool pool;
    BuildTabulaRecta(pool, bytes);
    return pool;
}

TEST(LoadKeyfile, SizeLimits) {
    TempDir dir;
    struct Case {
        std::size_t size;
        KeyfileStatus status;
        std::size_t bytesUsed;  // what the pool must be built from
    };
    const Case cases[] = {
        {51'199, KeyfileStatus::TooSmall, 0},
        {51'200, KeyfileStatus::Loaded, 51'200},          // B = 4
        {10'485'760, KeyfileStatus::Loaded, 10'485'760},  // B = 951
        {10'485'761, KeyfileStatus::Loaded, 10'485'760},  // B = 951, the last byte never read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::vector<std::uint8_t> bytes =
            PatternBytes(c.size, static_cast<std::uint32_t>(c.size));
        Pool pool;
        EXPECT_EQ(LoadKeyfile(dir.Write("key", bytes), pool), c.status);
        // The pool is new in each round, so a refusal has to leave it not ready, and there are no
        // tables to compare.
        if (c.status != KeyfileStatus::Loaded) {
            EXPECT_FALSE(pool.ready);
            continue;
        }
        const Pool expected =
            BuiltFrom({bytes.begin(), bytes.begin() + static_cast<long>(c.bytesUsed)});
        EXPECT_TRUE(pool.ready);
        EXPECT_EQ(pool.symbols, expected.symbols);
        EXPECT_EQ(pool.alnum, expected.alnum);
    }
    EXPECT_EQ(TabulaBlockSize(51'200), 4u);
    EXPECT_EQ(TabulaBlockSize(10'485'760), 951u);
}

TEST(LoadKeyfile, BytesPastTheFirstTenMebibytesChangeNothing) {
    TempDir dir;
    // Long enough that a read of the whole file would change the block size (952 from
    // 10,495,800 bytes on), so that reading past 10 MiB shows in the tables.
    std::vector<std::uint8_t> bytes = PatternBytes(10'485'760 + 12'000);
    ASSERT_GT(TabulaBlockSize(bytes.size()), TabulaBlockSize(10'485'760));
    Pool first, second;
    ASSERT_EQ(LoadKeyfile(dir.Write("a", bytes), first), KeyfileStatus::Loaded);
    // Inverts each byte past the limit, such as 0x0F to 0xF0, so the two files agree in length and
    // in their first 10 MiB and differ in every later byte.
    for (std::size_t i = 10'485'760; i < bytes.size(); ++i) bytes[i] = ~bytes[i];
    ASSERT_EQ(LoadKeyfile(dir.Write("b", bytes), second), KeyfileStatus::Loaded);
    EXPECT_EQ(first.symbols, second.symbols);
    EXPECT_EQ(first.alnum, second.alnum);
}

TEST(LoadKeyfile, RefusedLoadKeepsTheEarlierPool) {
    TempDir dir;
    Pool pool;
    ASSERT_EQ(LoadKeyfile(dir.Write("good", PatternBytes(60'000)), pool), KeyfileStatus::Loaded);
    // A copy to compare with after all three refusals, since they share one pool and none may
    // touch it.
    const Pool before = pool;

    EXPECT_EQ(LoadKeyfile(dir.path() / "missing", pool), KeyfileStatus::DoesNotExist);
    EXPECT_EQ(LoadKeyfile(dir.Write("small", PatternBytes(100)), pool), KeyfileStatus::TooSmall);
    EXPECT_EQ(LoadKeyfile("", pool), KeyfileStatus::DoesNotExist);
    EXPECT_TRUE(pool.ready);
    EXPECT_EQ(pool.symbols, before.symbols);
    EXPECT_EQ(pool.alnum, before.alnum);
}

}  // namespace
}  // namespace tessaro
