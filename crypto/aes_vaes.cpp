// AES CBC decryption through VAES: the AES instructions on 256-bit registers, two blocks per
// instruction. Everything else, and the blocks left over, go through the AES-NI path. The
// functions carry their own target attribute; aes.cpp asks the processor first.
#include "aes_impl.h"

#if defined(TESSARO_AES_X86)

#include <immintrin.h>

#define TESSARO_TARGET_VAES __attribute__((target("aes,avx2,vaes")))

namespace tessaro::aes_detail {
namespace {

// VAES: two blocks a 256-bit register, eight registers, sixteen blocks a step. What is left over
// goes through the eight-way AES-NI loop.
template <int Nr>
TESSARO_TARGET_VAES void CbcDecryptVaesRounds(const AesKeySchedule& ks, const uint8_t* in,
                                              uint8_t* out, std::size_t blocks) {
    __m256i k[Nr + 1];
#pragma GCC unroll 16
    for (int r = 0; r <= Nr; ++r) {
        k[r] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(ks.roundKeys + 4 * r)));
    }
    constexpr int kRegs = 8;
    std::size_t i = 0;
    for (; i + 2 * kRegs <= blocks; i += 2 * kRegs) {
        const uint8_t* c = in + 16 * (i + 1);
        __m256i x[kRegs];
#pragma GCC unroll 8
        for (int j = 0; j < kRegs; ++j) {
            x[j] = _mm256_xor_si256(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + 32 * j)), k[0]);
        }
#pragma GCC unroll 16
        for (int r = 1; r < Nr; ++r) {
#pragma GCC unroll 8
            for (int j = 0; j < kRegs; ++j) x[j] = _mm256_aesdec_epi128(x[j], k[r]);
        }
#pragma GCC unroll 8
        for (int j = 0; j < kRegs; ++j) {
            const __m256i prev =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + 16 * i + 32 * j));
            x[j] = _mm256_aesdeclast_epi128(x[j], _mm256_xor_si256(k[Nr], prev));
        }
#pragma GCC unroll 8
        for (int j = 0; j < kRegs; ++j) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 16 * i + 32 * j), x[j]);
        }
    }
    _mm256_zeroupper();
    if (i < blocks) CbcDecryptNi(ks, in + 16 * i, out + 16 * i, blocks - i);
}

void CbcDecryptVaes(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks) {
    return WithRounds(ks, [&](auto rounds) {
        return CbcDecryptVaesRounds<decltype(rounds)::value>(ks, in, out, blocks);
    });
}

}  // namespace

const AesPath kVaesPath = {SubWordNi,      InvMixColumnNi, EncryptBlockNi,
                           DecryptBlockNi, CbcEncryptNi,   CbcDecryptVaes};

}  // namespace tessaro::aes_detail

#endif
