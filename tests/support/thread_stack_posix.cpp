/*
 * Reads the calling thread's stack bounds from a temporary pthread attribute object.
 */
#include <pthread.h>

#include <cstddef>

#include "thread_stack.h"

namespace tessaro::test {

void CurrentThreadStack(const char*& low, const char*& high) {
    low = high = nullptr;
    pthread_attr_t attr;
    if (::pthread_getattr_np(::pthread_self(), &attr) != 0) return;
    void* base = nullptr;
    std::size_t size = 0;
    if (::pthread_attr_getstack(&attr, &base, &size) == 0) {
        // The base is the lowest address: base 0x1000 with size 0x2000 gives [0x1000, 0x3000).
        low = static_cast<const char*>(base);
        high = low + size;
    }
    ::pthread_attr_destroy(&attr);
}

}  // namespace tessaro::test
