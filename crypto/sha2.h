// SHA-256, SHA-384 and SHA-512 (FIPS 180-4) behind one incremental context, plus the one-shot
// lowercase hex digest the rest of the program hashes with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tessaro {

// One record for all three variants. The digest length (32, 48 or 64) selects the engine; any
// other value means the context is not started (never, or finished and wiped since) and
// Update/Finish leave it alone.
struct Sha2Context {
    union {
        struct {
            uint32_t count[2];  // message bytes so far, low word first
            uint32_t state[8];
            uint8_t block[64];
        } s256;
        struct {
            uint64_t count[2];  // message bytes so far, low word first (a 128-bit count)
            uint64_t state[8];
            uint8_t block[128];
        } s512;
    } u;
    uint32_t digestLength;
};

// size is in bits (256, 384, 512) or bytes (32, 48, 64). Returns 0, or 1 for any other size, in
// which case the context is left untouched.
[[nodiscard]] int Sha2Start(uint32_t size, Sha2Context& ctx);
void Sha2Update(Sha2Context& ctx, std::span<const uint8_t> data);
// Writes digestLength bytes to out and wipes the context.
void Sha2Finish(Sha2Context& ctx, uint8_t* out);

// The digest of text's bytes as 2 * bits / 8 lowercase hex characters, high nibble first.
// Returns an empty string for a size other than 256, 384 or 512.
std::string Sha2HexDigest(std::string_view text, int bits);

// HMAC-SHA-256 (RFC 2104) of `message` under `key` (a key longer than 64 bytes is hashed first).
// Every intermediate value is wiped.
void HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> message, uint8_t out[32]);

}  // namespace tessaro
