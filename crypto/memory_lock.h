// The system's side of keeping secrets out of swap and wiping them: secure_wipe.cpp counts the
// pages, memory_lock_posix.cpp (mlock) and memory_lock_win32.cpp (VirtualLock) do the rest.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

// The size of a page the system locks, a power of two.
std::uintptr_t MemoryPageSize();

// Locks or unlocks `size` bytes of whole pages from `first`. The first time the system refuses a
// lock, one warning goes to standard error; the pages then stay swappable.
void LockPages(const void* first, std::size_t size) noexcept;
void UnlockPages(const void* first, std::size_t size) noexcept;

// The name of the environment variable by which a program that has warned about a refused lock
// tells a helper it starts (the clipboard helper) not to warn again: one warning per command.
inline constexpr char kLockRefusalSaidVariable[] = "TESSARO_LOCK_REFUSAL_SAID";
// Whether this process has warned about a refused lock.
bool LockRefusalReported() noexcept;

// Sets `size` bytes to zero in a way the optimiser cannot drop as a dead store.
void ZeroSecretBytes(void* data, std::size_t size) noexcept;

}  // namespace tessaro
