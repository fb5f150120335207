// Sums of consecutive blocks of unsigned bytes: the whole cost of building the tables from a
// 10 MiB keyfile. One version per instruction set; the fastest the processor runs is picked once,
// and the table cells (tabula_cells.h) follow the same choice. The environment variable
// TESSARO_SUMS_IMPL (portable, sse2, avx2, avx512 or neon) or SumUsePath picks another one for
// tests and benchmarks; a name the processor cannot run is ignored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cpu_features.h"

namespace tessaro {

using SumBlocksFunction = void (*)(const std::uint8_t* p, std::size_t block, std::size_t count,
                                   std::uint32_t* sums);

enum class SumPath { Portable, Sse2, Avx2, Avx512, Neon };
inline constexpr SumPath kSumPaths[] = {SumPath::Portable, SumPath::Sse2, SumPath::Avx2,
                                        SumPath::Avx512, SumPath::Neon};

// Whether this processor runs `path` (Portable always).
bool SumPathAvailable(SumPath path);
// The path in use.
SumPath SumCurrentPath();
// Uses `path` from now on, for the whole process. False, and nothing changes, when the processor
// cannot run it.
[[nodiscard]] bool SumUsePath(SumPath path);
const char* SumPathName(SumPath path);

// sums[k] = p[k*block] + ... + p[k*block + block - 1], for k = 0 .. count - 1. Reads no byte
// outside p[0 .. block*count).
void SumBlocks(const std::uint8_t* p, std::size_t block, std::size_t count, std::uint32_t* sums);

void SumBlocksPortable(const std::uint8_t* p, std::size_t block, std::size_t count,
                       std::uint32_t* sums);
#if defined(__x86_64__)
// PSADBW adds eight bytes into a 64-bit lane in one instruction: 16 bytes a step with SSE2 (every
// x86-64 processor), 32 with AVX2 (call only when CpuHasAvx2()), 64 with AVX-512BW (call only
// when CpuHasAvx512Bw()). The AVX2 and AVX-512 versions keep one running total across blocks, so
// that a block's own cost is small beside reading it; the AVX-512 version also fetches the bytes
// well ahead (byte_sum.cpp says why the AVX2 one does not). Blocks shorter than a step go to the
// narrower version.
void SumBlocksSse2(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums);
void SumBlocksAvx2(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums);
void SumBlocksAvx512(const std::uint8_t* p, std::size_t block, std::size_t count,
                     std::uint32_t* sums);
#endif
#if defined(__aarch64__)
// Advanced SIMD, which every arm64 processor has: 16 bytes a step, added pairwise into 16-bit
// lanes.
void SumBlocksNeon(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums);
#endif

}  // namespace tessaro
