/*
 * Replaces write, pread, pread64 and fdatasync for the test program, so that chosen calls fail
 * with a chosen errno. Tests arm a fault in the globals below; each replacement checks them and
 * otherwise forwards to the next definition of the same symbol, looked up once on first use.
 */
#include "fault_injection.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tessaro::test {
namespace {

enum class WriteState { Off, Partial, Fail };

WriteState g_writeState = WriteState::Off;
std::size_t g_partial = 0;
int g_writeError = 0;
std::function<void()> g_beforeFail;

int g_fdatasyncError = 0;

bool g_preadArmed = false;
off_t g_preadOffset = 0;
int g_preadError = 0;

template <class F>
F Next(const char* name) {
    void* symbol = ::dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) std::abort();
    return reinterpret_cast<F>(symbol);
}

}  // namespace

// Takes two calls to play out: with partial = 10, a 64-byte write stores 10 bytes and returns 10,
// then the following write runs the hook and returns -1.
void FailNextWrite(std::size_t partial, int error, std::function<void()> before) {
    g_partial = partial;
    g_writeError = error;
    g_beforeFail = std::move(before);
    g_writeState = WriteState::Partial;
}

void FailNextFdatasync(int error) {
    g_fdatasyncError = error;
}

// There is one slot for all instances: a second one replaces the offset, and destroying either
// disarms it.
PreadFailure::PreadFailure(off_t offset, int error) {
    g_preadOffset = offset;
    g_preadError = error;
    g_preadArmed = true;
}

PreadFailure::~PreadFailure() {
    g_preadArmed = false;
}

void ClearInjectedFaults() {
    g_writeState = WriteState::Off;
    g_beforeFail = {};
    g_preadArmed = false;
    g_fdatasyncError = 0;
}

}  // namespace tessaro::test

using namespace tessaro::test;

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using WriteFn = ssize_t (*)(int, const void*, size_t);
    static const WriteFn real = Next<WriteFn>("write");
    // Descriptors 0 to 2 pass through, so console output does not use up the fault.
    if (fd > 2 && g_writeState == WriteState::Partial) {
        g_writeState = WriteState::Fail;
        return real(fd, data, size < g_partial ? size : g_partial);
    }
    if (fd > 2 && g_writeState == WriteState::Fail) {
        // Disarmed before the hook runs, so the hook can itself write to files. errno is set after
        // it, since the hook may change errno.
        g_writeState = WriteState::Off;
        std::function<void()> before = std::move(g_beforeFail);
        g_beforeFail = {};
        if (before) before();
        errno = g_writeError;
        return -1;
    }
    return real(fd, data, size);
}

extern "C" ssize_t pread(int fd, void* data, size_t size, off_t offset) {
    using PreadFn = ssize_t (*)(int, void*, size_t, off_t);
    static const PreadFn real = Next<PreadFn>("pread");
    // Matches only reads starting exactly at the offset, and keeps failing them until disarmed.
    if (g_preadArmed && offset == g_preadOffset) {
        errno = g_preadError;
        return -1;
    }
    return real(fd, data, size, offset);
}

extern "C" ssize_t pread64(int fd, void* data, size_t size, off64_t offset) {
    using PreadFn = ssize_t (*)(int, void*, size_t, off64_t);
    static const PreadFn real = Next<PreadFn>("pread64");
    if (g_preadArmed && offset == g_preadOffset) {
        errno = g_preadError;
        return -1;
    }
    return real(fd, data, size, offset);
}

extern "C" int fdatasync(int fd) {
    using SyncFn = int (*)(int);
    static const SyncFn real = Next<SyncFn>("fdatasync");
    // A nonzero error doubles as the armed flag, and clearing it limits the fault to one call.
    if (g_fdatasyncError != 0) {
        errno = g_fdatasyncError;
        g_fdatasyncError = 0;
        return -1;
    }
    return real(fd);
}
