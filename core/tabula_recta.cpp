#include "tabula_recta.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaro {
namespace {

// Sum of n unsigned bytes. This loop is the whole cost of loading a keyfile (10 MiB), so it
// runs 64 bytes at a time through PSADBW, which adds 8 bytes into a 64-bit lane in one step.
std::uint32_t SumBytes(const std::uint8_t* p, std::size_t n) {
    std::uint64_t sum = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i acc0 = zero, acc1 = zero, acc2 = zero, acc3 = zero;
    for (; i + 64 <= n; i += 64) {
        const auto* v = reinterpret_cast<const __m128i*>(p + i);
        acc0 = _mm_add_epi64(acc0, _mm_sad_epu8(_mm_loadu_si128(v + 0), zero));
        acc1 = _mm_add_epi64(acc1, _mm_sad_epu8(_mm_loadu_si128(v + 1), zero));
        acc2 = _mm_add_epi64(acc2, _mm_sad_epu8(_mm_loadu_si128(v + 2), zero));
        acc3 = _mm_add_epi64(acc3, _mm_sad_epu8(_mm_loadu_si128(v + 3), zero));
    }
    for (; i + 16 <= n; i += 16) {
        acc0 = _mm_add_epi64(acc0, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), zero));
    }
    const __m128i acc = _mm_add_epi64(_mm_add_epi64(acc0, acc1), _mm_add_epi64(acc2, acc3));
    alignas(16) std::uint64_t lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
    sum = lanes[0] + lanes[1];
#endif
    for (; i < n; ++i) sum += p[i];
    return static_cast<std::uint32_t>(sum);
}

}  // namespace

void BuildTabulaRecta(Pool& pool, std::span<const std::uint8_t> bytes) {
    pool.ready = false;
    const std::size_t block = TabulaBlockSize(bytes.size());
    // With fewer bytes than cells no block completes: the tables keep what they held. Bytes past
    // the last whole block are never summed.
    if (block > 0) {
        const std::uint8_t* p = bytes.data();
        for (std::size_t cell = 0; cell < kTabulaCells; ++cell, p += block) {
            const std::uint32_t sum = SumBytes(p, block);
            pool.symbols[cell] = kSymbolsAlphabet[sum % 105];
            pool.alnum[cell] = kAlnumAlphabet[sum % 72];
        }
    }
    pool.ready = true;
}

}  // namespace tessaro
