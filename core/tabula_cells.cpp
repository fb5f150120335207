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

// x mod m in eight lanes, as 32-bit whole numbers, for whole numbers x below 2^23 and m 72 or 105.
// For these two moduli the quotient from the rounded reciprocal is never off anywhere below 2^23
// (the tests go through every such x), so no correction step is needed, and quotient times
// modulus, at most x, is exact without a fused multiply-add. AVX-512 processors run this version
// too: a 512-bit one, which needed the correction, was slower.
__attribute__((target("avx2"))) inline __m256i Remainders(__m256 x, float m) {
    const __m256 quotient = _mm256_floor_ps(_mm256_mul_ps(x, _mm256_set1_ps(1.0f / m)));
    return _mm256_cvttps_epi32(_mm256_sub_ps(x, _mm256_mul_ps(quotient, _mm256_set1_ps(m))));
}

// Four vectors of eight 32-bit lanes (each 0 .. 127) as 32 bytes, in order: the packs work
// within each 128-bit half, and the last step puts the four-byte groups back in sequence.
__attribute__((target("avx2"))) inline __m256i Narrow(__m256i a, __m256i b, __m256i c, __m256i d) {
    const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(a, b), _mm256_packus_epi32(c, d));
    return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// Adds `offset` to the lanes of r above `above`.
__attribute__((target("avx2"))) inline __m256i AddAbove(__m256i r, __m256i index, char above,
                                                        char offset) {
    return _mm256_add_epi8(r, _mm256_and_si256(_mm256_cmpgt_epi8(index, _mm256_set1_epi8(above)),
                                               _mm256_set1_epi8(offset)));
}

__attribute__((target("avx2"))) inline __m256 Floats(const std::uint32_t* sums) {
    return _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums)));
}

}  // namespace

__attribute__((target("avx2"))) void MakeCellsAvx2(const std::uint32_t* sums, std::size_t count,
                                                   char* symbols, char* alnum) {
    std::size_t k = 0;
    for (; k + 32 <= count; k += 32) {
        const __m256 x0 = Floats(sums + k), x1 = Floats(sums + k + 8), x2 = Floats(sums + k + 16),
                     x3 = Floats(sums + k + 24);
        const __m256i s = Narrow(Remainders(x0, 105.0f), Remainders(x1, 105.0f),
                                 Remainders(x2, 105.0f), Remainders(x3, 105.0f));
        const __m256i a = Narrow(Remainders(x0, 72.0f), Remainders(x1, 72.0f),
                                 Remainders(x2, 72.0f), Remainders(x3, 72.0f));
        const __m256i symbol = AddAbove(_mm256_add_epi8(s, _mm256_set1_epi8(32)), s, 25, -10);
        __m256i letter = _mm256_add_epi8(a, _mm256_set1_epi8(48));
        letter = AddAbove(letter, a, 9, -10);
        letter = AddAbove(letter, a, 19, 39);
        letter = AddAbove(letter, a, 45, -58);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(symbols + k), symbol);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(alnum + k), letter);
    }
    MakeCellsPortable(sums + k, count - k, symbols + k, alnum + k);
}
#endif

void MakeCells(const std::uint32_t* sums, std::size_t count, std::uint64_t maxSum, char* symbols,
               char* alnum) {
#if defined(__x86_64__)
    const SumPath path = SumCurrentPath();
    if ((path == SumPath::Avx2 || path == SumPath::Avx512) && maxSum < kMakeCellsAvx2Limit) {
        MakeCellsAvx2(sums, count, symbols, alnum);
        return;
    }
#endif
    (void)maxSum;
    MakeCellsPortable(sums, count, symbols, alnum);
}

}  // namespace tessaro
