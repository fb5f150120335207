#include "secure_wipe.h"

#include <cstring>

namespace tessaro {

void SecureWipe(void* data, std::size_t size) {
    if (data == nullptr || size == 0) return;
    std::memset(data, 0, size);
    // The barrier tells the compiler the zeroed memory may be read, so the memset stays.
    __asm__ __volatile__("" : : "r"(data) : "memory");
}

}  // namespace tessaro
