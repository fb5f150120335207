#include "secure_wipe.h"

#include <string.h>

namespace tessaro {

void SecureWipe(void* data, std::size_t size) {
    if (data == nullptr || size == 0) return;
#if defined(__GLIBC__) || defined(__OpenBSD__) || defined(__FreeBSD__)
    ::explicit_bzero(data, size);
#else
    ::memset(data, 0, size);
    // The barrier tells the compiler the zeroed memory may be read, so the memset stays.
    __asm__ __volatile__("" : : "r"(data) : "memory");
#endif
}

}  // namespace tessaro
