// The last step of a table build: each block sum becomes one character of each table, the
// symbols table's at sum % 105 and the alphanumeric table's at sum % 72. The AVX2 version runs
// where the byte sums use AVX2 or AVX-512 (SumUsePath and TESSARO_SUMS_IMPL choose both), else
// the portable one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

// symbols[k] = kSymbolsAlphabet[sums[k] % 105] and alnum[k] = kAlnumAlphabet[sums[k] % 72] for
// k = 0 .. count - 1. `maxSum` bounds every sum (the block size times 255).
void MakeCells(const std::uint32_t* sums, std::size_t count, std::uint64_t maxSum, char* symbols,
               char* alnum);

void MakeCellsPortable(const std::uint32_t* sums, std::size_t count, char* symbols, char* alnum);
#if defined(__x86_64__)
// Thirty-two cells a step on AVX2 (call only when CpuHasAvx2()), for sums below 2^23, where its
// division by a rounded reciprocal is exact.
void MakeCellsAvx2(const std::uint32_t* sums, std::size_t count, char* symbols, char* alnum);
inline constexpr std::uint64_t kMakeCellsAvx2Limit = std::uint64_t{1} << 23;
#endif

}  // namespace tessaro
