#include "cpu_features.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace tessaro {

#if defined(__x86_64__)

bool CpuHasAesNi() {
    static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    return has;
}

// VAES is read from CPUID leaf 7 (ECX bit 9) itself: not every compiler's cpu-supports builtin
// knows its name. The AVX2 check covers the operating system saving the wide registers.
bool CpuHasVaes() {
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        const bool leaf7 = __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0;
        return CpuHasAesNi() && CpuHasAvx2() && leaf7 && (c & (1u << 9)) != 0;
    }();
    return has;
}

bool CpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

bool CpuHasAvx512Bw() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has;
}

#else

bool CpuHasAesNi() {
    return false;
}
bool CpuHasVaes() {
    return false;
}
bool CpuHasAvx2() {
    return false;
}
bool CpuHasAvx512Bw() {
    return false;
}

#endif

// CpuHasArmAes asks the operating system (cpu_features_posix.cpp, cpu_features_win32.cpp): on
// arm64 the ID registers are the kernel's to read.

bool CpuHasNeon() {
#if defined(__aarch64__)
    return true;
#else
    return false;
#endif
}

}  // namespace tessaro
