// AES block cipher (FIPS-197) for 128-, 192- and 256-bit keys. Table-driven, so not constant-time:
// table lookups indexed by secret bytes leak through the cache. Acceptable for a desktop program
// that seals files locally; there is no remote party to time it.
#pragma once

#include <cstdint>

namespace tessaro {

struct AesKeySchedule {
    // Round keys, four key-schedule bytes a word with the first byte least significant.
    uint32_t roundKeys[60];
    // 16 * Nr: 160, 192 or 224. Anything else means the record holds no schedule.
    uint8_t tag;
};

// keyLength in bytes (16, 24, 32) or bits (128, 192, 256). 0 on success, 1 for an unsupported
// length, which leaves the schedule untouched.
int AesSetEncryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks);
// The schedule of the equivalent inverse cipher, in the order decryption uses it.
int AesSetDecryptKey(const uint8_t* key, uint32_t keyLength, AesKeySchedule& ks);

// in and out may be the same 16 bytes. 0 on success, 1 (and nothing written) when the schedule's
// tag is not 160, 192 or 224.
int AesEncryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);
int AesDecryptBlock(const uint8_t in[16], uint8_t out[16], const AesKeySchedule& ks);

}  // namespace tessaro
