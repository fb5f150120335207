#include "byte_sum.h"

#include <atomic>

#include "path_choice.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace tessaro {

void SumBlocksPortable(const std::uint8_t* p, std::size_t block, std::size_t count,
                       std::uint32_t* sums) {
    for (std::size_t k = 0; k < count; ++k, p += block) {
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < block; ++i) sum += p[i];
        sums[k] = sum;
    }
}

#if defined(__x86_64__)
namespace {

inline __m128i Load16(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline std::uint32_t AddLanes(__m128i acc) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(acc)) +
           static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(acc, acc)));
}

std::uint32_t SumBytesSse2(const std::uint8_t* p, std::size_t n) {
    const __m128i zero = _mm_setzero_si128();
    __m128i acc0 = zero, acc1 = zero;
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        acc0 = _mm_add_epi64(acc0, _mm_sad_epu8(Load16(p + i), zero));
        acc1 = _mm_add_epi64(acc1, _mm_sad_epu8(Load16(p + i + 16), zero));
    }
    if (i + 16 <= n) {
        acc0 = _mm_add_epi64(acc0, _mm_sad_epu8(Load16(p + i), zero));
        i += 16;
    }
    std::uint32_t sum = AddLanes(_mm_add_epi64(acc0, acc1));
    for (; i < n; ++i) sum += p[i];
    return sum;
}

// Loading 32 bytes at kKeepLast + m gives a mask that keeps the last m bytes of a 32-byte chunk.
alignas(64) constexpr std::uint8_t kKeepLast[64] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

__attribute__((target("avx2"))) inline __m256i Load32(const std::uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline __m256i Load32Aligned(const std::uint8_t* p) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
}

// The last m (0 .. 32) bytes of the 32-byte chunk at p, the others zeroed.
__attribute__((target("avx2"))) inline __m256i LastBytes(const std::uint8_t* p, std::size_t m) {
    return _mm256_and_si256(Load32(p), Load32(kKeepLast + m));
}

__attribute__((target("avx2"))) inline std::uint64_t AddLanes256(__m256i lanes) {
    const __m128i half =
        _mm_add_epi64(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(half)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
}

}  // namespace

void SumBlocksSse2(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums) {
    for (std::size_t k = 0; k < count; ++k, p += block) sums[k] = SumBytesSse2(p, block);
}

// One running total over the whole run of blocks, in aligned 32-byte chunks: each block's sum is
// the total at its end less the total at its start, so a block costs one masked load (the chunk
// its end falls in, loaded as the 32 bytes that end there, which lie inside the block) and one
// reduction on top of the chunks in between, and no chunk load is split across two cache lines.
// The bytes before the first aligned chunk are added one by one; they start the total below zero.
// Nothing is fetched ahead, unlike the AVX-512 path: the keyfile is summed piece by piece right
// after each piece was read, so its bytes are in cache, and on cached bytes the fetches slowed
// this loop by about 15 % while the processor's own prefetcher keeps up with its plain stream.
__attribute__((target("avx2"))) void SumBlocksAvx2(const std::uint8_t* p, std::size_t block,
                                                   std::size_t count, std::uint32_t* sums) {
    if (block < 32) {
        SumBlocksSse2(p, block, count, sums);
        return;
    }
    if (count == 0) return;
    const __m256i zero = _mm256_setzero_si256();
    // The first 32-byte boundary at or after p; a block of 32 bytes or more reaches past it.
    const std::size_t lead = (32 - (reinterpret_cast<std::uintptr_t>(p) & 31)) & 31;
    const std::uint8_t* origin = p + lead;
    std::uint64_t before = 0;  // the total at the start of block k, counted from origin
    for (std::size_t i = 0; i < lead; ++i) before -= p[i];
    __m256i total = zero;  // the bytes origin[0 .. pos), in four lanes, modulo 2^64
    std::size_t pos = 0;   // a multiple of 32
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t end = (k + 1) * block - lead;   // from origin
        const std::size_t last = end & ~std::size_t{31};  // never before pos: blocks span a chunk
        __m256i other = zero, third = zero, fourth = zero;
        for (; pos + 128 <= last; pos += 128) {
            const std::uint8_t* q = origin + pos;
            total = _mm256_add_epi64(total, _mm256_sad_epu8(Load32Aligned(q), zero));
            other = _mm256_add_epi64(other, _mm256_sad_epu8(Load32Aligned(q + 32), zero));
            third = _mm256_add_epi64(third, _mm256_sad_epu8(Load32Aligned(q + 64), zero));
            fourth = _mm256_add_epi64(fourth, _mm256_sad_epu8(Load32Aligned(q + 96), zero));
        }
        for (; pos + 32 <= last; pos += 32) {
            total = _mm256_add_epi64(total, _mm256_sad_epu8(Load32Aligned(origin + pos), zero));
        }
        other = _mm256_add_epi64(other, _mm256_add_epi64(third, fourth));
        total = _mm256_add_epi64(total, other);
        __m256i head = zero;
        if (last != end) head = _mm256_sad_epu8(LastBytes(origin + end - 32, end - last), zero);
        const std::uint64_t after = AddLanes256(_mm256_add_epi64(total, head));
        sums[k] = static_cast<std::uint32_t>(after - before);
        before = after;
    }
}

namespace {

// The bytes of a 64-byte chunk added up in eight 64-bit lanes.
__attribute__((target("avx512f,avx512bw"))) inline __m512i Sad(__m512i bytes) {
    return _mm512_sad_epu8(bytes, _mm512_setzero_si512());
}

__attribute__((target("avx512f,avx512bw"))) inline std::uint64_t AddLanes(__m512i lanes) {
    // The zero-masking extracts: GCC's plain extract and cast warn of an undefined input.
    const __m256i half = _mm256_add_epi64(_mm512_maskz_extracti64x4_epi64(0xF, lanes, 0),
                                          _mm512_maskz_extracti64x4_epi64(0xF, lanes, 1));
    const __m128i quarter =
        _mm_add_epi64(_mm256_castsi256_si128(half), _mm256_extracti128_si256(half, 1));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(quarter)) +
           static_cast<std::uint64_t>(_mm_extract_epi64(quarter, 1));
}

}  // namespace

// One running total over the whole run of blocks instead of a fresh sum per block: each block's
// sum is the total at its end less the total at its start, so a block costs one masked load (the
// line its end falls in) and one reduction on top of the lines in between. Every load is a whole
// aligned 64-byte line, so none is split across two; bytes outside the blocks are masked off in
// the load itself and never read. Every line is fetched well ahead of use, which keeps the read
// at the speed of memory rather than of the prefetcher's guess.
__attribute__((target("avx512f,avx512bw"))) void SumBlocksAvx512(const std::uint8_t* p,
                                                                 std::size_t block,
                                                                 std::size_t count,
                                                                 std::uint32_t* sums) {
    // A block shorter than a line can end in the first line, before the running total starts.
    if (block < 64) {
        SumBlocksAvx2(p, block, count, sums);
        return;
    }
    constexpr std::size_t kFetchAhead = 8192;
    const __m512i zero = _mm512_setzero_si512();
    const auto lineOf = [](const std::uint8_t* q) {
        return reinterpret_cast<const std::uint8_t*>(reinterpret_cast<std::uintptr_t>(q) &
                                                     ~std::uintptr_t{63});
    };
    const auto below = [](std::size_t to) { return (__mmask64{1} << to) - 1; };  // to < 64

    // The total in eight lanes, modulo 2^64, of the bytes from p to `line`.
    const std::uint8_t* line = lineOf(p);
    __m512i total = Sad(_mm512_maskz_loadu_epi8(~below(static_cast<std::size_t>(p - line)), line));
    line += 64;
    std::uint64_t before = 0;  // the total at the start of block k
    const std::uint8_t* end = p;
    for (std::size_t k = 0; k < count; ++k) {
        end += block;
        const std::uint8_t* endLine = lineOf(end);  // never before `line`: blocks span a line
        __m512i other = zero;
        for (; line + 128 <= endLine; line += 128) {
            const auto ahead = reinterpret_cast<std::uintptr_t>(line) + kFetchAhead;
            _mm_prefetch(reinterpret_cast<const char*>(ahead), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead + 64), _MM_HINT_T0);
            total = _mm512_add_epi64(total, Sad(_mm512_load_si512(line)));
            other = _mm512_add_epi64(other, Sad(_mm512_load_si512(line + 64)));
        }
        if (line < endLine) {
            total = _mm512_add_epi64(total, Sad(_mm512_load_si512(line)));
            line += 64;
        }
        total = _mm512_add_epi64(total, other);
        const __m512i head =
            Sad(_mm512_maskz_loadu_epi8(below(static_cast<std::size_t>(end - line)), line));
        const std::uint64_t after = AddLanes(_mm512_add_epi64(total, head));
        sums[k] = static_cast<std::uint32_t>(after - before);
        before = after;
    }
}
#endif

#if defined(__aarch64__)
// Pairwise adds into eight 16-bit lanes, emptied into 32-bit lanes before they can overflow
// (128 steps of at most 2 * 255).
void SumBlocksNeon(const std::uint8_t* p, std::size_t block, std::size_t count,
                   std::uint32_t* sums) {
    for (std::size_t k = 0; k < count; ++k, p += block) {
        uint32x4_t wide = vdupq_n_u32(0);
        std::size_t i = 0;
        while (i + 16 <= block) {
            uint16x8_t narrow = vdupq_n_u16(0);
            for (int step = 0; step < 128 && i + 16 <= block; ++step, i += 16)
                narrow = vpadalq_u8(narrow, vld1q_u8(p + i));
            wide = vpadalq_u16(wide, narrow);
        }
        std::uint32_t sum = vaddvq_u32(wide);
        for (; i < block; ++i) sum += p[i];
        sums[k] = sum;
    }
}
#endif

namespace {

SumPath BestPath() {
    if (CpuHasAvx512Bw()) return SumPath::Avx512;
    if (CpuHasAvx2()) return SumPath::Avx2;
    if (SumPathAvailable(SumPath::Sse2)) return SumPath::Sse2;
    if (CpuHasNeon()) return SumPath::Neon;
    return SumPath::Portable;
}

std::atomic<SumPath>& Current() {
    static std::atomic<SumPath> current{
        ChoosePath(BestPath(), kSumPaths, "TESSARO_SUMS_IMPL", SumPathName, SumPathAvailable)};
    return current;
}

}  // namespace

bool SumPathAvailable(SumPath path) {
    switch (path) {
        case SumPath::Portable:
            return true;
        case SumPath::Sse2:
#if defined(__x86_64__)
            return true;
#else
            return false;
#endif
        case SumPath::Avx2:
            return CpuHasAvx2();
        case SumPath::Avx512:
            return CpuHasAvx512Bw();
        case SumPath::Neon:
            return CpuHasNeon();
    }
    return false;
}

SumPath SumCurrentPath() {
    return Current().load(std::memory_order_relaxed);
}

bool SumUsePath(SumPath path) {
    if (!SumPathAvailable(path)) return false;
    Current().store(path, std::memory_order_relaxed);
    return true;
}

const char* SumPathName(SumPath path) {
    switch (path) {
        case SumPath::Portable:
            return "portable";
        case SumPath::Sse2:
            return "sse2";
        case SumPath::Avx2:
            return "avx2";
        case SumPath::Avx512:
            return "avx512";
        case SumPath::Neon:
            return "neon";
    }
    return "";
}

void SumBlocks(const std::uint8_t* p, std::size_t block, std::size_t count, std::uint32_t* sums) {
    switch (SumCurrentPath()) {
#if defined(__x86_64__)
        case SumPath::Avx512:
            return SumBlocksAvx512(p, block, count, sums);
        case SumPath::Avx2:
            return SumBlocksAvx2(p, block, count, sums);
        case SumPath::Sse2:
            return SumBlocksSse2(p, block, count, sums);
#endif
#if defined(__aarch64__)
        case SumPath::Neon:
            return SumBlocksNeon(p, block, count, sums);
#endif
        default:
            return SumBlocksPortable(p, block, count, sums);
    }
}

}  // namespace tessaro
