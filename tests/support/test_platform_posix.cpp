/*
 * Answers the tests' questions about the system through glibc's thread attributes and
 * std::filesystem, reporting failure by return values.
 */
#include <pthread.h>

#include <cstddef>

#include "test_platform.h"

namespace tessaro::test {

void CurrentThreadStack(const char*& low, const char*& high) {
    // Set first, so a failure of either call below leaves both null.
    low = high = nullptr;
    pthread_attr_t attr;
    if (::pthread_getattr_np(::pthread_self(), &attr) != 0) return;
    void* base = nullptr;
    std::size_t size = 0;
    if (::pthread_attr_getstack(&attr, &base, &size) == 0) {
        low = static_cast<const char*>(base);
        // The base is the lowest address, so this is one past the end.
        high = low + size;
    }
    ::pthread_attr_destroy(&attr);
}

std::filesystem::path SystemProgramFile() {
    return "/bin/ls";
}

bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code ec;
    std::filesystem::create_symlink(target, link, ec);
    return !ec;
}

}  // namespace tessaro::test
