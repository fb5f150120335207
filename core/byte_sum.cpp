#include "byte_sum.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tessaro {

// Summing the blocks is the whole cost of loading a keyfile (10 MiB), hence the vector versions.
std::uint32_t SumBytesPortable(const std::uint8_t* p, std::size_t n) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += p[i];
    return sum;
}

#if defined(__x86_64__)
std::uint32_t SumBytesSse2(const std::uint8_t* p, std::size_t n) {
    const __m128i zero = _mm_setzero_si128();
    __m128i acc0 = zero, acc1 = zero;
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        acc0 = _mm_add_epi64(acc0, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), zero));
        acc1 = _mm_add_epi64(acc1, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16)), zero));
    }
    if (i + 16 <= n) {
        acc0 = _mm_add_epi64(acc0, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), zero));
        i += 16;
    }
    const __m128i acc = _mm_add_epi64(acc0, acc1);
    std::uint32_t sum = static_cast<std::uint32_t>(_mm_cvtsi128_si32(acc)) +
                        static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(acc, acc)));
    for (; i < n; ++i) sum += p[i];
    return sum;
}

__attribute__((target("avx2"))) std::uint32_t SumBytesAvx2(const std::uint8_t* p, std::size_t n) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i acc0 = zero, acc1 = zero;
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        acc0 = _mm256_add_epi64(acc0, _mm256_sad_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), zero));
        acc1 = _mm256_add_epi64(acc1, _mm256_sad_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32)), zero));
    }
    if (i + 32 <= n) {
        acc0 = _mm256_add_epi64(acc0, _mm256_sad_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), zero));
        i += 32;
    }
    __m128i acc = _mm_add_epi64(_mm256_castsi256_si128(_mm256_add_epi64(acc0, acc1)),
                                _mm256_extracti128_si256(_mm256_add_epi64(acc0, acc1), 1));
    if (i + 16 <= n) {
        acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)),
                                              _mm_setzero_si128()));
        i += 16;
    }
    std::uint32_t sum = static_cast<std::uint32_t>(_mm_cvtsi128_si32(acc)) +
                        static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(acc, acc)));
    for (; i < n; ++i) sum += p[i];
    return sum;
}
#endif

bool CpuHasAvx2() {
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace tessaro
