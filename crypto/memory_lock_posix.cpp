#include <errno.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "memory_lock.h"

namespace tessaro {
namespace {

bool g_limitReported = false;

// The first refusal names the limit once; the program goes on with swappable memory.
void ReportLockRefused(int error) {
    if (g_limitReported || (error != ENOMEM && error != EPERM && error != EAGAIN)) return;
    g_limitReported = true;
    // The program that started this one has said it already.
    if (std::getenv(kLockRefusalSaidVariable) != nullptr) return;
    rlimit limit{};
    ::getrlimit(RLIMIT_MEMLOCK, &limit);
    if (limit.rlim_cur == RLIM_INFINITY) {  // no limit to blame: the system refused
        std::fprintf(stderr,
                     "%s: warning: secrets could not be locked in memory (%s), so they may be "
                     "written to disk.\n",
                     program_invocation_short_name, std::strerror(error));
        return;
    }
    std::fprintf(stderr,
                 "%s: warning: the locked-memory limit (ulimit -l: %llu KiB) is too small to keep "
                 "secrets out of swap, so they may be written to disk; raise it (ulimit -l, "
                 "limits.conf).\n",
                 program_invocation_short_name,
                 static_cast<unsigned long long>(limit.rlim_cur / 1024));
}

}  // namespace

std::uintptr_t MemoryPageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Callers hold the page count's lock, which also guards g_limitReported.
void LockPages(const void* first, std::size_t size) noexcept {
    if (::mlock(first, size) != 0) ReportLockRefused(errno);
}

bool LockRefusalReported() noexcept {
    return g_limitReported;
}

void UnlockPages(const void* first, std::size_t size) noexcept {
    (void)::munlock(first, size);
}

void ZeroSecretBytes(void* data, std::size_t size) noexcept {
#if defined(__GLIBC__) || defined(__OpenBSD__) || defined(__FreeBSD__)
    ::explicit_bzero(data, size);
#else
    ::memset(data, 0, size);
    // The barrier tells the compiler the zeroed memory may be read, so the memset stays.
    __asm__ __volatile__("" : : "r"(data) : "memory");
#endif
}

}  // namespace tessaro
