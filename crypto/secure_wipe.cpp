#include "secure_wipe.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "memory_lock.h"

namespace tessaro {
namespace {

std::atomic<WipeObserver> g_observer{nullptr};

// How many live secrets lie on each locked page, by the page's address. The system does not count
// (munlock, VirtualUnlock): unlocking one block would otherwise unlock a neighbour on the same
// page.
std::mutex g_pagesMutex;
std::map<std::uintptr_t, std::size_t>& LockedPages() {
    static auto* pages = new std::map<std::uintptr_t, std::size_t>;  // outlives static destructors
    return *pages;
}

// Locks (or unlocks) the run of whole pages [first, end) in one call.
void LockRun(std::uintptr_t first, std::uintptr_t end, bool lock) {
    if (first == end) return;
    const auto* p = reinterpret_cast<const void*>(first);
    if (lock) {
        LockPages(p, end - first);
    } else {
        UnlockPages(p, end - first);
    }
}

// Counts the pages of [data, data + size) up or down, and locks the pages whose count left 0
// (or unlocks those whose count came back to 0), run by run.
void CountPages(const void* data, std::size_t size, bool lock) noexcept {
    if (data == nullptr || size == 0) return;
    const std::uintptr_t page = MemoryPageSize();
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
    ZeroSecretBytes(data, size);
}

void LockSecretMemory(const void* data, std::size_t size) noexcept {
    CountPages(data, size, true);
}

void UnlockSecretMemory(const void* data, std::size_t size) noexcept {
    CountPages(data, size, false);
}

void RelockSecretMemoryAfterFork() noexcept {
    const std::lock_guard<std::mutex> guard(g_pagesMutex);
    const std::uintptr_t page = MemoryPageSize();
    for (const auto& [address, count] : LockedPages()) LockRun(address, address + page, true);
}

void SetWipeObserver(WipeObserver observer) noexcept {
    g_observer.store(observer);
}

}  // namespace tessaro
