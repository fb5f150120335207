#include "tabula_recta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "locked_memory.h"
#include "secure_wipe.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::PatternBytes;

TEST(TabulaRecta, WorkedExampleOfTwoByteBlocks) {
    std::vector<std::uint8_t> bytes(22'050, 0);
    bytes[0] = 0x41, bytes[1] = 0xFF;                  // cell (0, 0): sum 320
    bytes[2 * 104] = 0xFF, bytes[2 * 104 + 1] = 0xFF;  // cell (0, 104): sum 510
    bytes[22'048] = 0xFF, bytes[22'049] = 0x00;        // cell (104, 104): sum 255
    Pool pool;
    BuildTabulaRecta(pool, bytes);
    ASSERT_TRUE(pool.ready);
    EXPECT_EQ(pool.SymbolsCell(0, 0), '%');
    EXPECT_EQ(pool.AlnumCell(0, 0), 'm');
    EXPECT_EQ(pool.SymbolsCell(0, 1), ' ');  // two zero bytes
    EXPECT_EQ(pool.AlnumCell(0, 1), '0');
    EXPECT_EQ(pool.SymbolsCell(0, 104), 'p');  // bytes summed unsigned: 510, not -2
    EXPECT_EQ(pool.AlnumCell(0, 104), '6');
    EXPECT_EQ(pool.SymbolsCell(104, 104), kSymbolsAlphabet[255 % 105]);
    EXPECT_EQ(pool.AlnumCell(104, 104), kAlnumAlphabet[255 % 72]);
}

// Cell k is made from bytes k*B .. k*B+B-1, for block sizes on either side of the 16- and
// 64-byte strides the summing loop takes.
TEST(TabulaRecta, EveryCellSumsItsOwnBlock) {
    for (std::size_t block : {1u, 4u, 15u, 16u, 17u, 63u, 64u, 65u, 130u, 951u}) {
        SCOPED_TRACE(block);
        const std::size_t tail = 11'024;  // the most bytes that can be left over
        std::vector<std::uint8_t> bytes = PatternBytes(kTabulaCells * block + tail, block);
        Pool pool;
        BuildTabulaRecta(pool, bytes);
        for (std::size_t cell = 0; cell < kTabulaCells; ++cell) {
            unsigned sum = 0;
            for (std::size_t i = 0; i < block; ++i) sum += bytes[cell * block + i];
            ASSERT_EQ(pool.symbols[cell], kSymbolsAlphabet[sum % 105]) << "cell " << cell;
            ASSERT_EQ(pool.alnum[cell], kAlnumAlphabet[sum % 72]) << "cell " << cell;
        }
        // The leftover bytes after the last whole block are never summed.
        Pool again;
        for (std::size_t i = kTabulaCells * block; i < bytes.size(); ++i) bytes[i] ^= 0x5A;
        BuildTabulaRecta(again, bytes);
        EXPECT_EQ(again.symbols, pool.symbols);
        EXPECT_EQ(again.alnum, pool.alnum);
    }
}

// Pieces of every kind of size: smaller than a block, ending inside one, spanning many, one byte.
TEST(TabulaBuilder, PiecesGiveTheSameTablesAsTheWholeBuffer) {
    for (std::size_t block : {4u, 17u, 951u}) {
        const std::vector<std::uint8_t> bytes = PatternBytes(kTabulaCells * block + 1000, block);
        Pool whole;
        BuildTabulaRecta(whole, bytes);
        for (std::size_t piece : {1u, 3u, 16u, 1000u, 65'536u, 262'144u}) {
            SCOPED_TRACE(testing::Message() << "block " << block << ", piece " << piece);
            if (piece == 1 && block == 951) continue;  // 10 million calls: too slow to be worth it
            TabulaBuilder builder(bytes.size());
            for (std::size_t at = 0; at < bytes.size(); at += piece) {
                builder.Add(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
            }
            Pool pool;
            pool.symbols.fill('?');
            builder.Finish(pool);
            EXPECT_TRUE(pool.ready);
            EXPECT_EQ(pool.symbols, whole.symbols);
            EXPECT_EQ(pool.alnum, whole.alnum);
        }
    }
}

// The block sums fix the tables, so while a keyfile is read they stay out of swap like the tables
// themselves: every page of a builder on the stack is locked while it lives, and no longer after.
TEST(TabulaBuilder, KeepsItsBlockSumsLockedWhileItLives) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer turns mlock into a no-op";
#elif defined(_WIN32)
    GTEST_SKIP()
        << "locked pages are read from Linux's /proc (and Wine's VirtualLock locks nothing)";
#endif
    // Where a page locked here is not shown as locked (a small limit, or an emulator such as
    // QEMU's, whose /proc speaks of its own mappings), nothing can be seen.
    alignas(4096) static unsigned char probe[4096];
    LockSecretMemory(probe, sizeof probe);
    const bool visible = test::IsLockedPage(probe);
    UnlockSecretMemory(probe, sizeof probe);
    if (!visible) GTEST_SKIP() << "locked pages are not visible in /proc/self/smaps here";
    const std::vector<std::uint8_t> bytes = PatternBytes(kTabulaCells * 8);
    std::uintptr_t middle = 0;  // an address, no longer a pointer once the builder is gone
    {
        TabulaBuilder builder(bytes.size());
        const auto* first = reinterpret_cast<const char*>(&builder);
        middle = reinterpret_cast<std::uintptr_t>(first + sizeof builder / 2);
        builder.Add(bytes);
        EXPECT_TRUE(test::IsLockedPage(first));
        EXPECT_TRUE(test::IsLockedPage(first + sizeof builder / 2));
        EXPECT_TRUE(test::IsLockedPage(first + sizeof builder - 1));
    }
    EXPECT_FALSE(test::IsLockedPage(reinterpret_cast<const void*>(middle)));
}

TEST(TabulaRecta, TooFewBytesWriteNoCellButMarkReady) {
    Pool pool;
    BuildTabulaRecta(pool, PatternBytes(kTabulaCells - 1));
    EXPECT_TRUE(pool.ready);
    EXPECT_EQ(pool.symbols, decltype(pool.symbols){});

    // A later short buffer keeps an earlier build's cells.
    BuildTabulaRecta(pool, PatternBytes(kTabulaCells * 2));
    const Pool built = pool;
    BuildTabulaRecta(pool, {});
    EXPECT_TRUE(pool.ready);
    EXPECT_EQ(pool.symbols, built.symbols);
}

TEST(TabulaRecta, NoCellIsEmptyAfterABuild) {
    Pool pool;
    BuildTabulaRecta(pool, std::vector<std::uint8_t>(kTabulaCells * 4, 0));
    for (char c : pool.symbols) ASSERT_EQ(c, ' ');
    for (char c : pool.alnum) ASSERT_EQ(c, '0');
}

}  // namespace
}  // namespace tessaro
