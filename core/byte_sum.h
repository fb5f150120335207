// Sums of consecutive blocks of unsigned bytes: the whole cost of building the tables from a
// 10 MiB keyfile. One version per instruction set; the fastest the processor runs is picked once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cpu_features.h"

namespace tessaro {

using SumBlocksFunction = void (*)(const std::uint8_t* p, std::size_t block, std::size_t count,
                                   std::uint32_t* sums);

// sums[k] = p[k*block] + ... + p[k*block + block - 1], for k = 0 .. count - 1. Reads no byte
// outside p[0 .. block*count).
void SumBlocks(const std::uint8_t* p, std::size_t block, std::size_t count, std::uint32_t* sums);

void SumBlocksPortable(const std::uint8_t* p, std::size_t block, std::size_t count,
                       std::uint32_t* sums);
#if defined(__x86_64__)
// PSADBW adds eight bytes into a 64-bit lane in one instruction: 16 bytes a step with SSE2 (every
// x86-64 processor), 32 with AVX2 (call only when CpuHasAvx2()).
void SumBlocksSse2(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums);
void SumBlocksAvx2(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums);
// 64 bytes a step on AVX-512BW (call only when CpuHasAvx512Bw()), with one running total across
// blocks so that a block's own cost is small beside reading it: what it takes for the sum to keep
// up with reading memory. Blocks under 64 bytes go to the AVX2 version.
void SumBlocksAvx512(const std::uint8_t* p, std::size_t block, std::size_t count,
                     std::uint32_t* sums);
#endif

}  // namespace tessaro
