// AES block cipher (FIPS-197) for 128-, 192- and 256-bit keys, and CBC over whole blocks.
//
// Five implementations of the same cipher, one file each, all run over the same vectors:
//   table  aes_table.cpp. Table-driven C++, the reference path. NOT constant-time: its lookups
//          are indexed by key and data bytes and leak through the cache. Used only when asked for.
//   ct     aes_ct.cpp. Portable and constant-time: bitsliced over 64-bit words, four blocks at
//          once, no lookup or branch that depends on a secret. The default on processors without
//          AES instructions.
//   aesni  aes_aesni.cpp. The x86-64 AES instructions, eight blocks at once when decrypting CBC.
//          Constant-time.
//   vaes   aes_vaes.cpp. As aesni, and CBC decryption on 256-bit registers (two blocks per
//          instruction, sixteen at once) where the processor has VAES. Constant-time.
//   armv8  aes_armv8.cpp. The ARMv8 Cryptography Extensions (AESE/AESD), eight blocks at once
//          when decrypting CBC. Constant-time.
// Each path does its own key expansion too, so the constant-time ones never touch the tables.
// The first use picks the best the processor runs: vaes, then aesni, then armv8, then ct. The
// environment variable TESSARO_AES_IMPL (one of the names above) or AesUseImpl picks another one
// for tests and benchmarks; a name the processor cannot run is ignored.
//
// Every operation that takes a schedule refuses one that was never set up or has been wiped
// (result 1, nothing written).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaro {

struct AesKeySchedule {
    // Round keys, four key-schedule bytes a word with the first byte least significant, so that
    // in memory each round key is its 16 bytes in order.
    uint32_t roundKeys[60] = {};
    // 16 * Nr: 160, 192 or 224. Anything else (a zeroed or wiped record) means it holds no
    // schedule.
    uint8_t tag = 0;
};

enum class AesImpl { Table, Ct, AesNi, Vaes, ArmV8 };

// Every implementation, in the order above.
inline constexpr AesImpl kAesImpls[] = {AesImpl::Table, AesImpl::Ct, AesImpl::AesNi, AesImpl::Vaes,
                                        AesImpl::ArmV8};

// Whether this processor runs `impl` (Table and Ct always).
bool AesImplAvailable(AesImpl impl);
// The implementation in use.
AesImpl AesCurrentImpl();
// Uses `impl` from now on, for the whole process. False, and nothing changes, when the processor
// cannot run it.
[[nodiscard]] bool AesUseImpl(AesImpl impl);
const char* AesImplName(AesImpl impl);
// Whether `impl` runs in time independent of key and data (all but Table).
bool AesImplIsConstantTime(AesImpl impl);

// Whether the record holds a schedule (its tag is 160, 192 or 224).
bool AesScheduleIsSet(const AesKeySchedule& ks);

// keyLength in bytes (16, 24, 32) or bits (128, 192, 256). 0 on success, 1 for an unsupported
// length, which leaves the schedule untouched.
[[nodiscard]] int AesSetEncryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks);
// The schedule of the equivalent inverse cipher, in the order decryption uses it.
[[nodiscard]] int AesSetDecryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks);

// in and out may be the same 16 bytes. 0 on success, 1 (and nothing written) when the schedule
// holds none.
[[nodiscard]] int AesEncryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
[[nodiscard]] int AesDecryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);

// CBC encryption of `blocks` whole blocks under an encryption schedule, chained from `iv`:
// out block i = E(in block i ^ out block i - 1). out may be in; otherwise they must not overlap.
// 0 on success, 1 (and nothing written) when the schedule holds none.
[[nodiscard]] int AesCbcEncrypt(const AesKeySchedule& ks, const uint8_t iv[16], const uint8_t* in,
                                uint8_t* out, std::size_t blocks);
// CBC decryption under a decryption schedule. `in` holds the chaining block (the IV) followed by
// `blocks` ciphertext blocks; out block i = D(in block i + 1) ^ in block i. out may be in itself
// (the plaintext then overwrites the buffer from its start, one block behind the ciphertext);
// otherwise they must not overlap. 0 on success, 1 (and nothing written) when the schedule holds
// none.
[[nodiscard]] int AesCbcDecrypt(const AesKeySchedule& ks, const uint8_t* in, uint8_t* out,
                                std::size_t blocks);

}  // namespace tessaro
