#include "tabula_cells.h"

#include "byte_sum.h"
#include "tabula_recta.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tessaro {
namespace {

// Both alphabets are runs of consecutive character codes, so a character is its index plus the
// offset of the run the index falls in. The vector version adds these offsets instead of looking
// the characters up; the checks below hold it to the alphabets.
constexpr char SymbolByRuns(unsigned r) {
    return static_cast<char>(r + 32 - (r >= 26 ? 10 : 0));
}
constexpr char AlnumByRuns(unsigned r) {
    return static_cast<char>(r + 48 - (r >= 10 ? 10 : 0) + (r >= 20 ? 39 : 0) - (r >= 46 ? 58 : 0));
}
constexpr bool RunsMatchTheAlphabets() {
    for (unsigned r = 0; r < 105; ++r) {
        if (SymbolByRuns(r) != kSymbolsAlphabet[r]) return false;
    }
    for (unsigned r = 0; r < 72; ++r) {
        if (AlnumByRuns(r) != kAlnumAlphabet[r]) return false;
    }
    return true;
}
static_assert(RunsMatchTheAlphabets());

}  // namespace

void MakeCellsPortable(const std::uint32_t* sums, std::size_t count, char* symbols, char* alnum) {
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t sum = sums[k];
        symbols[k] = kSymbolsAlphabet[sum % 105];
        alnum[k] = kAlnumAlphabet[sum % 72];
    }
}

#if defined(__x86_64__)
namespace {

// Every lane. The zero-masking forms are used throughout: GCC's plain ones warn of an undefined
// input.
constexpr __mmask16 kAll = 0xFFFF;

// x mod m in sixteen lanes, as bytes, for whole numbers x below 2^24 (exact as floats). The
// quotient from the reciprocal may be one off either way near a multiple of m; the remainder,
// computed exactly by the fused multiply-add, shows which way, and is moved back into [0, m).
__attribute__((target("avx512f,avx512bw"))) inline __m128i Remainders(__m512 x, float m) {
    const __m512 modulus = _mm512_set1_ps(m);
    const __m512 quotient =
        _mm512_maskz_roundscale_ps(kAll, _mm512_mul_ps(x, _mm512_set1_ps(1.0f / m)),
                                   _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    __m512 r = _mm512_fnmadd_ps(quotient, modulus, x);
    r = _mm512_mask_add_ps(r, _mm512_cmp_ps_mask(r, _mm512_setzero_ps(), _CMP_LT_OQ), r, modulus);
    r = _mm512_mask_sub_ps(r, _mm512_cmp_ps_mask(r, modulus, _CMP_GE_OQ), r, modulus);
    return _mm512_maskz_cvtepi32_epi8(kAll, _mm512_maskz_cvttps_epi32(kAll, r));
}

// Adds `offset` to the lanes of r above `above`.
__attribute__((target("avx512f,avx512bw"))) inline __m128i AddAbove(__m128i r, __m128i index,
                                                                    char above, char offset) {
    return _mm_add_epi8(
        r, _mm_and_si128(_mm_cmpgt_epi8(index, _mm_set1_epi8(above)), _mm_set1_epi8(offset)));
}

}  // namespace

__attribute__((target("avx512f,avx512bw"))) void MakeCellsAvx512(const std::uint32_t* sums,
                                                                 std::size_t count, char* symbols,
                                                                 char* alnum) {
    std::size_t k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m512 x = _mm512_maskz_cvtepu32_ps(kAll, _mm512_loadu_si512(sums + k));
        const __m128i s = Remainders(x, 105.0f), a = Remainders(x, 72.0f);
        const __m128i symbol = AddAbove(_mm_add_epi8(s, _mm_set1_epi8(32)), s, 25, -10);
        __m128i letter = _mm_add_epi8(a, _mm_set1_epi8(48));
        letter = AddAbove(letter, a, 9, -10);
        letter = AddAbove(letter, a, 19, 39);
        letter = AddAbove(letter, a, 45, -58);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(symbols + k), symbol);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(alnum + k), letter);
    }
    MakeCellsPortable(sums + k, count - k, symbols + k, alnum + k);
}
#endif

void MakeCells(const std::uint32_t* sums, std::size_t count, std::uint64_t maxSum, char* symbols,
               char* alnum) {
#if defined(__x86_64__)
    if (SumCurrentPath() == SumPath::Avx512 && maxSum < kMakeCellsAvx512Limit) {
        MakeCellsAvx512(sums, count, symbols, alnum);
        return;
    }
#endif
    (void)maxSum;
    MakeCellsPortable(sums, count, symbols, alnum);
}

}  // namespace tessaro
