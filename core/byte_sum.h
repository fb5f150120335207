// Sums of unsigned bytes, the inner loop of the table build. One version per instruction set;
// the fastest the processor runs is picked once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

std::uint32_t SumBytesPortable(const std::uint8_t* p, std::size_t n);
#if defined(__x86_64__)
// PSADBW adds eight bytes into a 64-bit lane in one instruction: 16 bytes a step with SSE2
// (every x86-64 processor), 32 with AVX2 (call only when CpuHasAvx2()).
std::uint32_t SumBytesSse2(const std::uint8_t* p, std::size_t n);
std::uint32_t SumBytesAvx2(const std::uint8_t* p, std::size_t n);
#endif
bool CpuHasAvx2();

}  // namespace tessaro
