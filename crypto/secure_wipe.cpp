#include "secure_wipe.h"

#include <errno.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace tessaro {
namespace {

std::atomic<WipeObserver> g_observer{nullptr};

// How many live secrets lie on each locked page, by the page's address. munlock does not count:
// unlocking one block would otherwise unlock a neighbour on the same page.
std::mutex g_pagesMutex;
std::map<std::uintptr_t, std::size_t>& LockedPages() {
    static auto* pages = new std::map<std::uintptr_t, std::size_t>;  // outlives static destructors
    return *pages;
}
bool g_limitReported = false;

std::uintptr_t PageSize() {
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// The first refusal names the limit once; the program goes on with swappable memory.
void ReportLockRefused(int error) {
    if (g_limitReported || (error != ENOMEM && error != EPERM && error != EAGAIN)) return;
    g_limitReported = true;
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

// Locks (or unlocks) the run of whole pages [first, end) in one call.
void LockRun(std::uintptr_t first, std::uintptr_t end, bool lock) {
    if (first == end) return;
    const auto* p = reinterpret_cast<const void*>(first);
    if (lock) {
        if (::mlock(p, end - first) != 0) ReportLockRefused(errno);
    } else {
        (void)::munlock(p, end - first);
    }
}

// Counts the pages of [data, data + size) up or down, and locks the pages whose count left 0
// (or unlocks those whose count came back to 0), run by run.
void CountPages(const void* data, std::size_t size, bool lock) noexcept {
    if (data == nullptr || size == 0) return;
    const std::uintptr_t page = PageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size + page - 1) & ~(page - 1);
    const std::lock_guard<std::mutex> guard(g_pagesMutex);
    std::map<std::uintptr_t, std::size_t>& pages = LockedPages();
    std::uintptr_t runStart = start;
    for (std::uintptr_t p = start; p < end; p += page) {
        bool changes = false;
        if (lock) {
            try {
                changes = ++pages[p] == 1;
            } catch (...) {
                changes = true;  // no room to count it: lock it all the same
            }
        } else if (const auto it = pages.find(p); it != pages.end() && --it->second == 0) {
            pages.erase(it);
            changes = true;
        }
        if (!changes) {
            LockRun(runStart, p, lock);
            runStart = p + page;
        }
    }
    LockRun(runStart, end, lock);
}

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
    CountPages(data, size, true);
}

void UnlockSecretMemory(const void* data, std::size_t size) noexcept {
    CountPages(data, size, false);
}

void RelockSecretMemoryAfterFork() noexcept {
    const std::lock_guard<std::mutex> guard(g_pagesMutex);
    const std::uintptr_t page = PageSize();
    for (const auto& [address, count] : LockedPages()) LockRun(address, address + page, true);
}

void SetWipeObserver(WipeObserver observer) noexcept {
    g_observer.store(observer);
}

}  // namespace tessaro
