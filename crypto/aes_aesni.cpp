// AES through the x86-64 AES instructions, one block per instruction. Each function carries its
// own target attribute, so the rest of the program stays built for any x86-64 and these run only
// when the processor has the instructions (aes.cpp asks first).
//
// The schedule's round keys are already in the order and form the instructions want: round key i
// is the 16 bytes at roundKeys + 4i, and a decryption schedule holds the equivalent inverse
// cipher's keys (InvMixColumns applied to the inner ones), which is what AESDEC expects.
#include "aes_impl.h"

#if defined(TESSARO_AES_X86)

#include <immintrin.h>

#define TESSARO_TARGET_AESNI __attribute__((target("aes")))

namespace tessaro::aes_detail {
namespace {

TESSARO_TARGET_AESNI inline __m128i Load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

TESSARO_TARGET_AESNI inline void Store(uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

template <int Nr>
struct Keys128 {
    __m128i k[Nr + 1];
};

template <int Nr>
TESSARO_TARGET_AESNI inline Keys128<Nr> LoadKeys(const AesKeySchedule& ks) {
    Keys128<Nr> keys;
#pragma GCC unroll 16
    for (int i = 0; i <= Nr; ++i) {
        keys.k[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ks.roundKeys + 4 * i));
    }
    return keys;
}

template <int Nr>
TESSARO_TARGET_AESNI inline __m128i Encrypt(__m128i x, const Keys128<Nr>& keys) {
    x = _mm_xor_si128(x, keys.k[0]);
#pragma GCC unroll 16
    for (int r = 1; r < Nr; ++r) x = _mm_aesenc_si128(x, keys.k[r]);
    return _mm_aesenclast_si128(x, keys.k[Nr]);
}

template <int Nr>
TESSARO_TARGET_AESNI inline __m128i Decrypt(__m128i x, const Keys128<Nr>& keys) {
    x = _mm_xor_si128(x, keys.k[0]);
#pragma GCC unroll 16
    for (int r = 1; r < Nr; ++r) x = _mm_aesdec_si128(x, keys.k[r]);
    return _mm_aesdeclast_si128(x, keys.k[Nr]);
}

template <int Nr>
TESSARO_TARGET_AESNI void EncryptBlockRounds(const uint8_t* in, uint8_t* out,
                                             const AesKeySchedule& ks) {
    Store(out, Encrypt<Nr>(Load(in), LoadKeys<Nr>(ks)));
}

template <int Nr>
TESSARO_TARGET_AESNI void DecryptBlockRounds(const uint8_t* in, uint8_t* out,
                                             const AesKeySchedule& ks) {
    Store(out, Decrypt<Nr>(Load(in), LoadKeys<Nr>(ks)));
}

// CBC encryption is one chain of dependent rounds, so only the chain's latency counts. The next
// plaintext block (with the first round key) is folded into the last round key of the block
// before, so the chain carries no separate XOR: the last round gives C ^ P' ^ k0 directly, the
// next block's state after its first AddRoundKey, and C is recovered off the chain.
template <int Nr>
TESSARO_TARGET_AESNI void CbcEncryptRounds(const AesKeySchedule& ks, const uint8_t* iv,
                                           const uint8_t* in, uint8_t* out, std::size_t blocks) {
    if (blocks == 0) return;
    const Keys128<Nr> keys = LoadKeys<Nr>(ks);
    const __m128i lastFirst = _mm_xor_si128(keys.k[Nr], keys.k[0]);
    __m128i x = _mm_xor_si128(_mm_xor_si128(Load(in), keys.k[0]), Load(iv));
    for (std::size_t i = 0;; ++i) {
#pragma GCC unroll 16
        for (int r = 1; r < Nr; ++r) x = _mm_aesenc_si128(x, keys.k[r]);
        if (i + 1 == blocks) {
            Store(out + 16 * i, _mm_aesenclast_si128(x, keys.k[Nr]));
            return;
        }
        const __m128i next = Load(in + 16 * (i + 1));                 // P'
        const __m128i fold = _mm_xor_si128(next, keys.k[0]);          // P' ^ k0
        x = _mm_aesenclast_si128(x, _mm_xor_si128(lastFirst, next));  // C ^ P' ^ k0
        Store(out + 16 * i, _mm_xor_si128(x, fold));
    }
}

// Decryption blocks are independent: eight are in flight so that the AESDEC unit never waits for
// a result. The XOR with the chaining block rides on the last round key. Every load of a step
// comes before its first store, which is what makes decrypting in place (out == in) work.
template <int Nr>
TESSARO_TARGET_AESNI void CbcDecryptRounds(const AesKeySchedule& ks, const uint8_t* in,
                                           uint8_t* out, std::size_t blocks) {
    const Keys128<Nr> keys = LoadKeys<Nr>(ks);
    std::size_t i = 0;
    constexpr int kWays = 8;
    for (; i + kWays <= blocks; i += kWays) {
        const uint8_t* c = in + 16 * (i + 1);
        __m128i x[kWays];
#pragma GCC unroll 8
        for (int j = 0; j < kWays; ++j) x[j] = _mm_xor_si128(Load(c + 16 * j), keys.k[0]);
#pragma GCC unroll 16
        for (int r = 1; r < Nr; ++r) {
#pragma GCC unroll 8
            for (int j = 0; j < kWays; ++j) x[j] = _mm_aesdec_si128(x[j], keys.k[r]);
        }
#pragma GCC unroll 8
        for (int j = 0; j < kWays; ++j) {
            x[j] = _mm_aesdeclast_si128(x[j], _mm_xor_si128(keys.k[Nr], Load(in + 16 * (i + j))));
        }
#pragma GCC unroll 8
        for (int j = 0; j < kWays; ++j) Store(out + 16 * (i + j), x[j]);
    }
    for (; i < blocks; ++i) {
        const __m128i c = Load(in + 16 * (i + 1));
        __m128i x = _mm_xor_si128(c, keys.k[0]);
#pragma GCC unroll 16
        for (int r = 1; r < Nr; ++r) x = _mm_aesdec_si128(x, keys.k[r]);
        Store(out + 16 * i, _mm_aesdeclast_si128(x, _mm_xor_si128(keys.k[Nr], Load(in + 16 * i))));
    }
}

}  // namespace

// With the four columns equal, ShiftRows moves nothing, so the last round with a zero key is
// SubBytes alone on the word.
TESSARO_TARGET_AESNI uint32_t SubWordNi(uint32_t w) {
    const __m128i x = _mm_set1_epi32(static_cast<int>(w));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_aesenclast_si128(x, _mm_setzero_si128())));
}

TESSARO_TARGET_AESNI uint32_t InvMixColumnNi(uint32_t w) {
    const __m128i x = _mm_cvtsi32_si128(static_cast<int>(w));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_aesimc_si128(x)));
}

void EncryptBlockNi(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    return WithRounds(
        ks, [&](auto rounds) { return EncryptBlockRounds<decltype(rounds)::value>(in, out, ks); });
}

void DecryptBlockNi(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    return WithRounds(
        ks, [&](auto rounds) { return DecryptBlockRounds<decltype(rounds)::value>(in, out, ks); });
}

void CbcEncryptNi(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                  std::size_t blocks) {
    return WithRounds(ks, [&](auto rounds) {
        return CbcEncryptRounds<decltype(rounds)::value>(ks, iv, in, out, blocks);
    });
}

void CbcDecryptNi(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks) {
    return WithRounds(ks, [&](auto rounds) {
        return CbcDecryptRounds<decltype(rounds)::value>(ks, in, out, blocks);
    });
}

const AesPath kAesNiPath = {SubWordNi,      InvMixColumnNi, EncryptBlockNi,
                            DecryptBlockNi, CbcEncryptNi,   CbcDecryptNi};

}  // namespace tessaro::aes_detail

#endif
