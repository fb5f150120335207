// The operating system's cryptographic random source. The only place the cipher layer talks to
// the OS, so another platform needs only another version of os_random_posix.cpp.
#pragma once

#include <cstdint>
#include <span>

namespace tessaro {

// Fills `out` with bytes from the kernel's CSPRNG. There is no fallback to a weaker source: if
// the kernel cannot deliver, the process stops rather than seal with a predictable IV.
void FillOsRandom(std::span<std::uint8_t> out);

}  // namespace tessaro
