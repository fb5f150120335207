#include "cpu_features.h"

#if defined(__aarch64__) && defined(__linux__)
#include <asm/hwcap.h>
#include <sys/auxv.h>
#endif

namespace tessaro {

// The kernel reports the instruction sets in the auxiliary vector.
bool CpuHasArmAes() {
#if defined(__aarch64__) && defined(__linux__)
    static const bool has = (getauxval(AT_HWCAP) & HWCAP_AES) != 0;
    return has;
#else
    return false;
#endif
}

}  // namespace tessaro
