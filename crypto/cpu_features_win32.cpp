/*
 * Asks Windows whether arm64 has the AES instructions; other builds answer false.
 */
#include <windows.h>

#include "cpu_features.h"

namespace tessaro {

bool CpuHasArmAes() {
#if defined(__aarch64__)
    // Concurrent first calls wait for one query.
    static const bool has = IsProcessorFeaturePresent(PF_ARM_V8_CRYPTO_INSTRUCTIONS_AVAILABLE) != 0;
    return has;
#else
    return false;
#endif
}

}  // namespace tessaro
