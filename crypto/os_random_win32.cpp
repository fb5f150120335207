#include <windows.h>
// After windows.h, which it needs.
#include <bcrypt.h>

#include <algorithm>
#include <cstdlib>

#include "os_random.h"

namespace tessaro {

// The system's preferred generator (BCRYPT_USE_SYSTEM_PREFERRED_RNG): no algorithm handle to
// open or to fail to open.
void FillOsRandom(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const auto chunk = static_cast<ULONG>(std::min<std::size_t>(out.size() - done, 1u << 30));
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, out.data() + done, chunk,
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            std::abort();
        }
        done += chunk;
    }
}

}  // namespace tessaro
