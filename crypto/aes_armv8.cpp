// AES through the ARMv8 Cryptography Extensions. AESE adds the round key, then does ShiftRows and
// SubBytes; AESMC does MixColumns (AESD and AESIMC the inverses). Each function carries its own
// target attribute, so the rest of the program stays built for any arm64 processor and these run
// only when the kernel reports the instructions (aes.cpp asks first).
//
// The schedule's round keys are already in the order and form the instructions want: round key i
// is the 16 bytes at roundKeys + 4i, and a decryption schedule holds the equivalent inverse
// cipher's keys, which is what AESD followed by AESIMC expects.
#include "aes_impl.h"

#if defined(TESSARO_AES_ARMV8)

#include <arm_neon.h>

#define TESSARO_TARGET_ARMV8 __attribute__((target("+crypto")))

namespace tessaro::aes_detail {
namespace {

template <int Nr>
struct Keys {
    uint8x16_t k[Nr + 1];
};

template <int Nr>
TESSARO_TARGET_ARMV8 inline Keys<Nr> LoadKeys(const AesKeySchedule& ks) {
    Keys<Nr> keys;
    const auto* bytes = reinterpret_cast<const uint8_t*>(ks.roundKeys);
#pragma GCC unroll 16
    for (int i = 0; i <= Nr; ++i) keys.k[i] = vld1q_u8(bytes + 16 * i);
    return keys;
}

// All rounds but the last AddRoundKey, which the caller folds into what follows.
template <int Nr>
TESSARO_TARGET_ARMV8 inline uint8x16_t EncryptRounds(uint8x16_t x, const Keys<Nr>& keys) {
#pragma GCC unroll 16
    for (int r = 0; r < Nr - 1; ++r) x = vaesmcq_u8(vaeseq_u8(x, keys.k[r]));
    return vaeseq_u8(x, keys.k[Nr - 1]);
}

template <int Nr>
TESSARO_TARGET_ARMV8 inline uint8x16_t DecryptRounds(uint8x16_t x, const Keys<Nr>& keys) {
#pragma GCC unroll 16
    for (int r = 0; r < Nr - 1; ++r) x = vaesimcq_u8(vaesdq_u8(x, keys.k[r]));
    return vaesdq_u8(x, keys.k[Nr - 1]);
}

template <int Nr>
TESSARO_TARGET_ARMV8 void EncryptBlockRounds(const uint8_t* in, uint8_t* out,
                                             const AesKeySchedule& ks) {
    const Keys<Nr> keys = LoadKeys<Nr>(ks);
    vst1q_u8(out, veorq_u8(EncryptRounds<Nr>(vld1q_u8(in), keys), keys.k[Nr]));
}

template <int Nr>
TESSARO_TARGET_ARMV8 void DecryptBlockRounds(const uint8_t* in, uint8_t* out,
                                             const AesKeySchedule& ks) {
    const Keys<Nr> keys = LoadKeys<Nr>(ks);
    vst1q_u8(out, veorq_u8(DecryptRounds<Nr>(vld1q_u8(in), keys), keys.k[Nr]));
}

// CBC encryption is one chain; the last round key and the next plaintext block are added to the
// chain in one step.
template <int Nr>
TESSARO_TARGET_ARMV8 void CbcEncryptRounds(const AesKeySchedule& ks, const uint8_t* iv,
                                           const uint8_t* in, uint8_t* out, std::size_t blocks) {
    const Keys<Nr> keys = LoadKeys<Nr>(ks);
    uint8x16_t chain = vld1q_u8(iv);
    for (std::size_t i = 0; i < blocks; ++i) {
        chain =
            veorq_u8(EncryptRounds<Nr>(veorq_u8(chain, vld1q_u8(in + 16 * i)), keys), keys.k[Nr]);
        vst1q_u8(out + 16 * i, chain);
    }
}

// Decryption blocks are independent: eight are in flight so that the AES unit never waits for a
// result. Every load of a step comes before its first store, which is what makes decrypting in
// place (out == in) work.
template <int Nr>
TESSARO_TARGET_ARMV8 void CbcDecryptRounds(const AesKeySchedule& ks, const uint8_t* in,
                                           uint8_t* out, std::size_t blocks) {
    const Keys<Nr> keys = LoadKeys<Nr>(ks);
    constexpr int kWays = 8;
    std::size_t i = 0;
    for (; i + kWays <= blocks; i += kWays) {
        uint8x16_t x[kWays], prev[kWays];
#pragma GCC unroll 8
        for (int j = 0; j < kWays; ++j) {
            prev[j] = veorq_u8(vld1q_u8(in + 16 * (i + j)), keys.k[Nr]);
            x[j] = vld1q_u8(in + 16 * (i + j + 1));
        }
#pragma GCC unroll 16
        for (int r = 0; r < Nr - 1; ++r) {
#pragma GCC unroll 8
            for (int j = 0; j < kWays; ++j) x[j] = vaesimcq_u8(vaesdq_u8(x[j], keys.k[r]));
        }
#pragma GCC unroll 8
        for (int j = 0; j < kWays; ++j) x[j] = veorq_u8(vaesdq_u8(x[j], keys.k[Nr - 1]), prev[j]);
#pragma GCC unroll 8
        for (int j = 0; j < kWays; ++j) vst1q_u8(out + 16 * (i + j), x[j]);
    }
    for (; i < blocks; ++i) {
        const uint8x16_t prev = veorq_u8(vld1q_u8(in + 16 * i), keys.k[Nr]);
        vst1q_u8(out + 16 * i,
                 veorq_u8(DecryptRounds<Nr>(vld1q_u8(in + 16 * (i + 1)), keys), prev));
    }
}

// With the four columns equal, ShiftRows moves nothing, so AESE with a zero key is SubBytes alone
// on the word.
TESSARO_TARGET_ARMV8 uint32_t SubWordArm(uint32_t w) {
    return vgetq_lane_u32(
        vreinterpretq_u32_u8(vaeseq_u8(vreinterpretq_u8_u32(vdupq_n_u32(w)), vdupq_n_u8(0))), 0);
}

TESSARO_TARGET_ARMV8 uint32_t InvMixColumnArm(uint32_t w) {
    return vgetq_lane_u32(vreinterpretq_u32_u8(vaesimcq_u8(vreinterpretq_u8_u32(vdupq_n_u32(w)))),
                          0);
}

void EncryptBlockArm(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    return WithRounds(
        ks, [&](auto rounds) { return EncryptBlockRounds<decltype(rounds)::value>(in, out, ks); });
}

void DecryptBlockArm(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks) {
    return WithRounds(
        ks, [&](auto rounds) { return DecryptBlockRounds<decltype(rounds)::value>(in, out, ks); });
}

void CbcEncryptArm(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                   std::size_t blocks) {
    return WithRounds(ks, [&](auto rounds) {
        return CbcEncryptRounds<decltype(rounds)::value>(ks, iv, in, out, blocks);
    });
}

void CbcDecryptArm(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks) {
    return WithRounds(ks, [&](auto rounds) {
        return CbcDecryptRounds<decltype(rounds)::value>(ks, in, out, blocks);
    });
}

}  // namespace

const AesPath kArmV8Path = {SubWordArm,      InvMixColumnArm, EncryptBlockArm,
                            DecryptBlockArm, CbcEncryptArm,   CbcDecryptArm};

}  // namespace tessaro::aes_detail

#endif
