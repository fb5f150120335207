// The operating system's cryptographic random source (getrandom on Linux, BCryptGenRandom on
// Windows), in os_random_posix.cpp and os_random_win32.cpp.
#pragma once

#include <cstdint>
#include <span>

namespace tessaro {

// Fills `out` with bytes from the system's cryptographic generator. There is no fallback to a
// weaker source: if the system cannot deliver, the process stops rather than seal with a
// predictable IV.
void FillOsRandom(std::span<std::uint8_t> out);

}  // namespace tessaro
