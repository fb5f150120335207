#include "tabula_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "byte_sum.h"
#include "each_sum_path.h"
#include "tabula_recta.h"

namespace tessaro {
namespace {

// The vector version against the alphabets for every sum it takes, in runs whose length leaves a
// tail for the plain loop. The dispatch keeps larger sums on the plain loop.
TEST(TabulaCells, VectorVersionGivesTheAlphabetsCharactersForEverySum) {
#if defined(__x86_64__)
    if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    constexpr std::size_t kRun = 65'536 + 5;
    std::vector<std::uint32_t> sums(kRun);
    std::string symbols(kRun, '\0'), alnum(kRun, '\0');
    for (std::uint64_t first = 0; first < kMakeCellsAvx2Limit; first += kRun) {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(kRun, kMakeCellsAvx2Limit - first));
        for (std::size_t k = 0; k < count; ++k) sums[k] = static_cast<std::uint32_t>(first + k);
        MakeCellsAvx2(sums.data(), count, symbols.data(), alnum.data());
        for (std::size_t k = 0; k < count; ++k) {
            if (symbols[k] != kSymbolsAlphabet[sums[k] % 105] ||
                alnum[k] != kAlnumAlphabet[sums[k] % 72])
                FAIL() << "sum " << sums[k];
        }
    }
#else
    GTEST_SKIP() << "no vector version on this processor";
#endif
}

class TabulaCellsEachPath : public test::EachSumPath {};

// Each path's cells against the alphabets, for sums a table build gives and for larger ones up to
// the vector version's limit and past it, where every path must take them to the plain loop.
TEST_P(TabulaCellsEachPath, GiveTheAlphabetsCharacters) {
    std::vector<std::uint32_t> sums;
    for (std::uint32_t s = 0; s < 20'000; ++s) sums.push_back(s);
    for (std::uint32_t s = 0; sums.size() < 20'000 + 4'099; ++s)
        sums.push_back(s * 4'093u % (1u << 24));
    for (std::uint64_t maxSum : {std::uint64_t{951} * 255, std::uint64_t{1} << 23,
                                 std::uint64_t{1} << 24, std::uint64_t{0xFFFFFFFF}}) {
        std::vector<std::uint32_t> these;
        std::copy_if(sums.begin(), sums.end(), std::back_inserter(these),
                     [&](std::uint32_t sum) { return sum < maxSum; });
        these.push_back(static_cast<std::uint32_t>(maxSum - 1));
        std::string symbols(these.size(), '\0'), alnum(these.size(), '\0');
        MakeCells(these.data(), these.size(), maxSum, symbols.data(), alnum.data());
        for (std::size_t k = 0; k < these.size(); ++k) {
            ASSERT_EQ(symbols[k], kSymbolsAlphabet[these[k] % 105]) << these[k];
            ASSERT_EQ(alnum[k], kAlnumAlphabet[these[k] % 72]) << these[k];
        }
    }
}

TESSARO_FOR_EACH_SUM_PATH(TabulaCellsEachPath);

TEST(TabulaCells, SumsFromTwoToThe23OnGoThroughThePlainLoop) {
    // More than one vector step of them, spread over the values the vector version does not take.
    std::vector<std::uint32_t> sums = {1u << 23, 1u << 24, (1u << 24) + 1, 0xFFFFFFFFu};
    for (std::uint32_t k = 0; sums.size() < 40; ++k) sums.push_back(0xFFFFFFFFu - k * 104'729u);
    std::string symbols(sums.size(), '\0'), alnum(sums.size(), '\0');
    MakeCells(sums.data(), sums.size(), 0xFFFFFFFFu, symbols.data(), alnum.data());
    for (std::size_t k = 0; k < sums.size(); ++k) {
        EXPECT_EQ(symbols[k], kSymbolsAlphabet[sums[k] % 105]) << sums[k];
        EXPECT_EQ(alnum[k], kAlnumAlphabet[sums[k] % 72]) << sums[k];
    }
}

}  // namespace
}  // namespace tessaro
