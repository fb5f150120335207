/*
 * Replaces read for this whole program, failing one marked descriptor and passing other calls to
 * the next definition.
 */
#include "read_failure.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

int g_failingFd = -1;
int g_readError = 0;

}  // namespace

namespace tessaro::test {

ReadFailure::ReadFailure(int fd, int error) {
    g_readError = error;
    g_failingFd = fd;
}

ReadFailure::~ReadFailure() {
    g_failingFd = -1;
}

}  // namespace tessaro::test

extern "C" ssize_t read(int fd, void* data, size_t size) {
    using ReadFn = ssize_t (*)(int, void*, size_t);
    static const ReadFn real = reinterpret_cast<ReadFn>(::dlsym(RTLD_NEXT, "read"));
    if (real == nullptr) std::abort();
    // -1 marks that no guard is live, so a read of descriptor -1 must still reach the real call.
    if (fd >= 0 && fd == g_failingFd) {
        errno = g_readError;
        return -1;
    }
    return real(fd, data, size);
}
