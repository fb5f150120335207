// The implementations behind aes.h, for aes.cpp and the implementation files only. Each file
// fills one AesPath; aes.cpp checks the schedule and picks the path, so every function here takes
// a schedule already checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "aes.h"

namespace tessaro::aes_detail {

struct AesPath {
    // The S-box on each byte of a word, and InvMixColumns on a column word (row 0 in the low
    // byte): the two steps of the key expansion that depend on the implementation.
    uint32_t (*subWord)(uint32_t w);
    uint32_t (*invMixColumn)(uint32_t w);
    void (*encryptBlock)(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
    void (*decryptBlock)(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
    void (*cbcEncrypt)(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in,
                       uint8_t* out, std::size_t blocks);
    void (*cbcDecrypt)(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out,
                       std::size_t blocks);
};

// Calls `run` with the schedule's round count as a compile-time constant (10, 12 or 14), so that
// each implementation unrolls its rounds once per key size.
template <class Run>
decltype(auto) WithRounds(const AesKeySchedule& ks, Run&& run) {
    switch (ks.tag) {
        case 160:
            return run(std::integral_constant<int, 10>{});
        case 192:
            return run(std::integral_constant<int, 12>{});
        default:
            return run(std::integral_constant<int, 14>{});
    }
}

extern const AesPath kTablePath;
extern const AesPath kCtPath;
#if defined(__x86_64__)
#define TESSARO_AES_X86 1
extern const AesPath kAesNiPath;
extern const AesPath kVaesPath;
// The AES-NI functions, which the VAES path shares for all but CBC decryption (and for the blocks
// its width leaves over there).
uint32_t SubWordNi(uint32_t w);
uint32_t InvMixColumnNi(uint32_t w);
void EncryptBlockNi(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
void DecryptBlockNi(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
void CbcEncryptNi(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in, uint8_t* out,
                  std::size_t blocks);
void CbcDecryptNi(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out, std::size_t blocks);
#endif
#if defined(__aarch64__)
#define TESSARO_AES_ARMV8 1
extern const AesPath kArmV8Path;
#endif

}  // namespace tessaro::aes_detail
