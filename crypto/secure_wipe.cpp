#include "secure_wipe.h"

#include <string.h>
#include <sys/mman.h>

#include <atomic>

namespace tessaro {
namespace {

std::atomic<WipeObserver> g_observer{nullptr};

}  // namespace

void SecureWipe(void* data, std::size_t size) {
    if (data == nullptr || size == 0) return;
    if (const WipeObserver observer = g_observer.load(std::memory_order_relaxed))
        observer(data, size);
#if defined(__GLIBC__) || defined(__OpenBSD__) || defined(__FreeBSD__)
    ::explicit_bzero(data, size);
#else
    ::memset(data, 0, size);
    // The barrier tells the compiler the zeroed memory may be read, so the memset stays.
    __asm__ __volatile__("" : : "r"(data) : "memory");
#endif
}

void LockSecretMemory(const void* data, std::size_t size) noexcept {
    // Fails with ENOMEM or EPERM past RLIMIT_MEMLOCK: the block then simply stays swappable.
    if (data != nullptr && size != 0) (void)::mlock(data, size);
}

void UnlockSecretMemory(const void* data, std::size_t size) noexcept {
    if (data != nullptr && size != 0) (void)::munlock(data, size);
}

void SetWipeObserver(WipeObserver observer) noexcept {
    g_observer.store(observer);
}

}  // namespace tessaro
