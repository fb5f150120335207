/*
 * Computes SHA-256, SHA-384 and SHA-512 digests incrementally, and builds a hex digest and
 * HMAC-SHA-256 on top of them. A context goes through Sha2Start, then Sha2Update as often as
 * needed, then Sha2Finish; the digest length set at the start steers the later calls to the 32-bit
 * or the 64-bit engine. Updates pass through Absorb, which keeps a partial block in the context
 * and hands whole blocks to Compress256 or Compress512. Finishing pads that partial block, writes
 * the state out big-endian and wipes the context, so it must be started again before it can hash
 * another message.
 */
#include "sha2.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "endian.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

// Initial hash values and round constants (FIPS 180-4 sections 5.3.3-5.3.5, 4.2.2 and 4.2.3): the
// first 32 or 64 bits of the fractional parts of square and cube roots of the first primes.
// clang-format off
constexpr uint32_t kSha256Init[8] = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// SHA-384 differs from SHA-512 only in these starting values and in leaving the last two state
// words out of the digest; Compress512 serves both.
constexpr uint64_t kSha384Init[8] = {
    0xcbbb9d5dc1059ed8, 0x629a292a367cd507, 0x9159015a3070dd17, 0x152fecd8f70e5939,
    0x67332667ffc00b31, 0x8eb44a8768581511, 0xdb0c2e0d64f98fa7, 0x47b5481dbefa4fa4,
};

constexpr uint64_t kSha512Init[8] = {
    0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
    0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179,
};

constexpr uint32_t kSha256K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5,
    0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3,
    0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
    0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
    0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3,
    0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5,
    0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The upper 32 bits of the first 64 entries equal kSha256K, which gives a quick check on both
// tables.
constexpr uint64_t kSha512K[80] = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc,
    0x3956c25bf348b538, 0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118,
    0xd807aa98a3030242, 0x12835b0145706fbe, 0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2,
    0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235, 0xc19bf174cf692694,
    0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5,
    0x983e5152ee66dfab, 0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4,
    0xc6e00bf33da88fc2, 0xd5a79147930aa725, 0x06ca6351e003826f, 0x142929670a0e6e70,
    0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed, 0x53380d139d95b3df,
    0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30,
    0xd192e819d6ef5218, 0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8,
    0x19a4c116b8d2d0c8, 0x1e376c085141ab53, 0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8,
    0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373, 0x682e6ff3d6b2b8a3,
    0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b,
    0xca273eceea26619c, 0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178,
    0x06f067aa72176fba, 0x0a637dc5a2c898a6, 0x113f9804bef90dae, 0x1b710b35131c471b,
    0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc, 0x431d67c49c100d4c,
    0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817,
};
// clang-format on

constexpr std::size_t kBlock256 = 64;
constexpr std::size_t kBlock512 = 128;

// The logical functions of FIPS 180-4 sections 4.1.2 and 4.1.3. Ch and Maj are written in the
// forms that need one operation fewer than the textbook ones; the results are the same.
template <class W>
inline W ch(W x, W y, W z) {
    // Each bit of x picks the bit of y (1) or of z (0): with x = 1, z ^ (y ^ z) leaves y; with x =
    // 0 only z remains.
    return z ^ (x & (y ^ z));
}
template <class W>
inline W maj(W x, W y, W z) {
    // A bit is set when at least two of the three inputs have it: x and y together, or z with
    // either of them.
    return (x & y) | (z & (x | y));
}

inline uint32_t big_sigma0(uint32_t x) {
    return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22);
}
inline uint32_t big_sigma1(uint32_t x) {
    return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25);
}
inline uint32_t small_sigma0(uint32_t x) {
    return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3);
}
inline uint32_t small_sigma1(uint32_t x) {
    return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10);
}

// The same names for 64-bit words, with different distances. The round macros rely on overload
// resolution to choose, so the working variables and w must keep the exact word type of their
// Compress function.
inline uint64_t big_sigma0(uint64_t x) {
    return std::rotr(x, 28) ^ std::rotr(x, 34) ^ std::rotr(x, 39);
}
inline uint64_t big_sigma1(uint64_t x) {
    return std::rotr(x, 14) ^ std::rotr(x, 18) ^ std::rotr(x, 41);
}
inline uint64_t small_sigma0(uint64_t x) {
    return std::rotr(x, 1) ^ std::rotr(x, 8) ^ (x >> 7);
}
inline uint64_t small_sigma1(uint64_t x) {
    return std::rotr(x, 19) ^ std::rotr(x, 61) ^ (x >> 6);
}

// The message schedule lives in 16 words: schedule word t replaces word t - 16 in slot t mod 16,
// computed just before round t needs it. One round updates d and h only; the caller rotates the
// roles of the eight working variables instead of moving values between them.
#define SHA2_ROUND(a, b, c, d, e, f, g, h, i)                          \
    do {                                                               \
        const auto t1 = h + big_sigma1(e) + ch(e, f, g) + k[i] + w[i]; \
        d += t1;                                                       \
        h = t1 + big_sigma0(a) + maj(a, b, c);                         \
    } while (0)

// At round t, with i = t mod 16, slot i still holds word t - 16, and the other three slots hold
// words t - 2, t - 7 and t - 15. For t = 19, i is 3 and the slots read are 1, 12 and 4, holding
// words 17, 12 and 4. This works only if the slots are expanded in rising order, each once a pass.
#define SHA2_EXPAND(i) \
    (w[i] += small_sigma1(w[((i) + 14) & 15]) + w[((i) + 9) & 15] + small_sigma0(w[((i) + 1) & 15]))

// Each line shifts the argument list one place, so the variable just written as h is a in the next
// round. Eight shifts bring every name back to its place, so after sixteen rounds the next pass
// can start with the same order.
#define SHA2_SIXTEEN_ROUNDS(R)     \
    R(a, b, c, d, e, f, g, h, 0);  \
    R(h, a, b, c, d, e, f, g, 1);  \
    R(g, h, a, b, c, d, e, f, 2);  \
    R(f, g, h, a, b, c, d, e, 3);  \
    R(e, f, g, h, a, b, c, d, 4);  \
    R(d, e, f, g, h, a, b, c, 5);  \
    R(c, d, e, f, g, h, a, b, 6);  \
    R(b, c, d, e, f, g, h, a, 7);  \
    R(a, b, c, d, e, f, g, h, 8);  \
    R(h, a, b, c, d, e, f, g, 9);  \
    R(g, h, a, b, c, d, e, f, 10); \
    R(f, g, h, a, b, c, d, e, 11); \
    R(e, f, g, h, a, b, c, d, 12); \
    R(d, e, f, g, h, a, b, c, 13); \
    R(c, d, e, f, g, h, a, b, 14); \
    R(b, c, d, e, f, g, h, a, 15)

// For the first sixteen rounds, where w already holds the words of the block itself.
#define SHA2_ROUND_LOADED(a, b, c, d, e, f, g, h, i) SHA2_ROUND(a, b, c, d, e, f, g, h, i)
#define SHA2_ROUND_EXPANDED(a, b, c, d, e, f, g, h, i) \
    do {                                               \
        SHA2_EXPAND(i);                                \
        SHA2_ROUND(a, b, c, d, e, f, g, h, i);         \
    } while (0)

// Compresses `blocks` consecutive 64-byte blocks into the hash value (FIPS 180-4 section 6.2.2).
void Compress256(uint32_t state[8], const uint8_t* data, std::size_t blocks) {
    while (blocks-- > 0) {
        uint32_t w[16];
        for (int i = 0; i < 16; ++i) w[i] = load32_be(data + 4 * i);
        uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        uint32_t e = state[4], f = state[5], g = state[6], h = state[7];

        // The macros take k, w and a to h from the enclosing scope by name, so these locals can't
        // be renamed alone. They index k with 0 to 15, hence the step of 16 before each later
        // pass: 1 + 3 passes make the 64 rounds.
        const uint32_t* k = kSha256K;
        SHA2_SIXTEEN_ROUNDS(SHA2_ROUND_LOADED);
        for (int pass = 1; pass < 4; ++pass) {
            k += 16;
            SHA2_SIXTEEN_ROUNDS(SHA2_ROUND_EXPANDED);
        }

        // Adding the old state back, modulo 2^32, chains this block to the ones before it; without
        // it the rounds could be run backwards.
        state[0] += a, state[1] += b, state[2] += c, state[3] += d;
        state[4] += e, state[5] += f, state[6] += g, state[7] += h;
        data += kBlock256;
    }
}

// The same for 128-byte blocks and 64-bit words (FIPS 180-4 section 6.4.2), also used by SHA-384.
void Compress512(uint64_t state[8], const uint8_t* data, std::size_t blocks) {
    while (blocks-- > 0) {
        uint64_t w[16];
        for (int i = 0; i < 16; ++i) w[i] = load64_be(data + 8 * i);
        uint64_t a = state[0], b = state[1], c = state[2], d = state[3];
        uint64_t e = state[4], f = state[5], g = state[6], h = state[7];

        const uint64_t* k = kSha512K;
        SHA2_SIXTEEN_ROUNDS(SHA2_ROUND_LOADED);
        // One loaded pass and four expanded ones make 80 rounds, matching the 80 entries of
        // kSha512K.
        for (int pass = 1; pass < 5; ++pass) {
            k += 16;
            SHA2_SIXTEEN_ROUNDS(SHA2_ROUND_EXPANDED);
        }

        state[0] += a, state[1] += b, state[2] += c, state[3] += d;
        state[4] += e, state[5] += f, state[6] += g, state[7] += h;
        data += kBlock512;
    }
}

#undef SHA2_ROUND_EXPANDED
#undef SHA2_ROUND_LOADED
#undef SHA2_SIXTEEN_ROUNDS
#undef SHA2_EXPAND
#undef SHA2_ROUND

// Buffers partial blocks and compresses whole ones straight from the caller's data.
template <std::size_t B, class W, void (*Compress)(W*, const uint8_t*, std::size_t)>
void Absorb(W state[8], uint8_t block[B], std::size_t p, const uint8_t* data, std::size_t len) {
    // p is the number of bytes already waiting in block, always below B, as it stood before this
    // call's bytes were counted. With B = 64, p = 60 and len = 200, 4 bytes complete the waiting
    // block, 192 are compressed as three blocks from data, and the last 4 are left in block.
    if (p != 0) {
        const std::size_t fill = B - p;
        // Strictly less: when len equals fill the block is compressed now, so a full block is
        // never left waiting and the finishing code can count on a free byte.
        if (len < fill) {
            std::memcpy(block + p, data, len);
            return;
        }
        std::memcpy(block + p, data, fill);
        Compress(state, block, 1);
        data += fill;
        len -= fill;
    }
    if (len >= B) {
        Compress(state, data, len / B);
        data += len - len % B;
        len %= B;
    }
    // The rest goes to the front of block. The caller's updated byte count modulo B equals this
    // len, which is how the next call finds it.
    if (len != 0) std::memcpy(block, data, len);
}

void Update256(Sha2Context& ctx, const uint8_t* data, std::size_t len) {
    auto& s = ctx.u.s256;
    // Must be read before the count changes, because it describes what block holds now.
    const std::size_t p = s.count[0] % kBlock256;
    // The byte count is kept as two 32-bit halves, low one first; joining them carries an overflow
    // across. From a low half of 0xfffffff0, adding 0x20 gives 0x10 and raises the high half by
    // one.
    const uint64_t count = ((uint64_t(s.count[1]) << 32) | s.count[0]) + uint64_t(len);
    s.count[0] = uint32_t(count);
    s.count[1] = uint32_t(count >> 32);
    Absorb<kBlock256, uint32_t, Compress256>(s.state, s.block, p, data, len);
}

void Update512(Sha2Context& ctx, const uint8_t* data, std::size_t len) {
    auto& s = ctx.u.s512;
    const std::size_t p = s.count[0] % kBlock512;
    s.count[0] += uint64_t(len);
    // An unsigned sum smaller than one of its addends has wrapped, so the carry goes into the high
    // word.
    if (s.count[0] < uint64_t(len)) ++s.count[1];
    Absorb<kBlock512, uint64_t, Compress512>(s.state, s.block, p, data, len);
}

void Finish256(Sha2Context& ctx, uint8_t* out) {
    auto& s = ctx.u.s256;
    const std::size_t p = s.count[0] % kBlock256;
    // Absorb leaves p at 63 or less, so the marker byte fits; at p = 63 the memset that follows
    // clears nothing.
    s.block[p] = 0x80;
    std::memset(s.block + p + 1, 0, kBlock256 - p - 1);
    // The marker and the 8-byte length need 9 bytes. At p = 55 they just fit, the length taking
    // bytes 56 to 63; from p = 56 on this block is compressed without the length, which then goes
    // into a further block of zeros.
    if (p > kBlock256 - 9) {
        Compress256(s.state, s.block, 1);
        std::memset(s.block, 0, kBlock256);
    }
    // The bit length of the message, a 64-bit number: the byte count times eight.
    store32_be(s.block + 56, (s.count[1] << 3) | (s.count[0] >> 29));
    // The three bits shifted out here are the ones the high word picks up: 0x20000000 bytes give a
    // high word of 1 and a low word of 0, that is 2^32 bits.
    store32_be(s.block + 60, s.count[0] << 3);
    Compress256(s.state, s.block, 1);
    for (int i = 0; i < 8; ++i) store32_be(out + 4 * i, s.state[i]);
}

void Finish512(Sha2Context& ctx, uint8_t* out, std::size_t digestLength) {
    auto& s = ctx.u.s512;
    const std::size_t p = s.count[0] % kBlock512;
    s.block[p] = 0x80;
    std::memset(s.block + p + 1, 0, kBlock512 - p - 1);
    // As in Finish256, but the length takes 16 bytes, so p = 111 is the last position that fits in
    // one block.
    if (p > kBlock512 - 17) {
        Compress512(s.state, s.block, 1);
        std::memset(s.block, 0, kBlock512);
    }
    // The bit length of the message, a 128-bit number: the byte count times eight.
    store64_be(s.block + 112, (s.count[1] << 3) | (s.count[0] >> 61));
    store64_be(s.block + 120, s.count[0] << 3);
    Compress512(s.state, s.block, 1);
    // Six words for a 48-byte digest, eight for 64 bytes; out must have room for digestLength
    // bytes.
    for (std::size_t i = 0; i < digestLength / 8; ++i) store64_be(out + 8 * i, s.state[i]);
}

}  // namespace

// Accepts a size in bits or in bytes, and returns 1 with ctx untouched for any other. The block
// buffer isn't cleared, because only bytes counted since the start are ever read from it.
int Sha2Start(uint32_t size, Sha2Context& ctx) {
    switch (size) {
        case 256:
        case 32:
            ctx.u.s256.count[0] = ctx.u.s256.count[1] = 0;
            std::memcpy(ctx.u.s256.state, kSha256Init, sizeof kSha256Init);
            ctx.digestLength = 32;
            return 0;
        case 384:
        case 48:
            ctx.u.s512.count[0] = ctx.u.s512.count[1] = 0;
            std::memcpy(ctx.u.s512.state, kSha384Init, sizeof kSha384Init);
            ctx.digestLength = 48;
            return 0;
        case 512:
        case 64:
            ctx.u.s512.count[0] = ctx.u.s512.count[1] = 0;
            std::memcpy(ctx.u.s512.state, kSha512Init, sizeof kSha512Init);
            ctx.digestLength = 64;
            return 0;
        default:
            return 1;
    }
}

void Sha2Update(Sha2Context& ctx, std::span<const uint8_t> data) {
    // An empty span may carry a null pointer, which must not reach memcpy even with length 0.
    if (data.empty()) return;
    switch (ctx.digestLength) {
        case 32:
            Update256(ctx, data.data(), data.size());
            break;
        case 48:
        case 64:
            Update512(ctx, data.data(), data.size());
            break;
        // A finished context has digest length 0 and ends up here, so its data is dropped without
        // a report.
        default:
            break;
    }
}

void Sha2Finish(Sha2Context& ctx, uint8_t* out) {
    switch (ctx.digestLength) {
        case 32:
            Finish256(ctx, out);
            break;
        case 48:
        case 64:
            Finish512(ctx, out, ctx.digestLength);
            break;
        default:
            // Nothing is written to out in this case.
            return;
    }
    // The context held message bytes (a password, for the cipher key) and the chaining value.
    // Wiping also clears the digest length, so a finished context ignores further calls.
    SecureWipe(&ctx, sizeof ctx);
}

std::string Sha2HexDigest(std::string_view text, int bits) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    // Only sizes in bits: Sha2Start would also take 32, 48 or 64 as byte counts.
    if (bits != 256 && bits != 384 && bits != 512) return {};
    Sha2Context ctx;
    if (Sha2Start(uint32_t(bits), ctx) != 0) return {};
    Sha2Update(ctx, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    uint8_t digest[64];
    // Taken before Sha2Finish, which wipes the length together with the rest of the context.
    const std::size_t n = ctx.digestLength;
    Sha2Finish(ctx, digest);

    std::string hex(2 * n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        // High nibble first, so the byte 0x3c becomes "3c".
        hex[2 * i] = kHexDigits[digest[i] >> 4];
        hex[2 * i + 1] = kHexDigits[digest[i] & 0x0f];
    }
    // The digest of a password is the cipher key; do not leave it on the stack.
    SecureWipe(digest, sizeof digest);
    return hex;
}

void HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> message, uint8_t out[32]) {
    constexpr std::size_t kBlock = 64;
    uint8_t pad[kBlock] = {};
    Sha2Context ctx;
    // A key longer than a block is replaced by its 32-byte digest; one of exactly 64 bytes is used
    // as it is. In both branches the bytes of pad not written stay zero, which is the key padding
    // HMAC needs.
    if (key.size() > kBlock) {
        (void)Sha2Start(256, ctx);
        Sha2Update(ctx, key);
        Sha2Finish(ctx, pad);
    } else {
        std::copy(key.begin(), key.end(), pad);
    }
    for (uint8_t& b : pad) b ^= 0x36;
    uint8_t inner[32];
    (void)Sha2Start(256, ctx);
    // pad fills exactly one block, so the message starts on a block boundary and its whole blocks
    // are compressed without being buffered.
    Sha2Update(ctx, pad);
    Sha2Update(ctx, message);
    Sha2Finish(ctx, inner);
    // Turns key ^ 0x36 into key ^ 0x5c without a second copy of the key: a key byte 0x01 was 0x37
    // and becomes 0x5d.
    for (uint8_t& b : pad) b ^= 0x36 ^ 0x5c;
    (void)Sha2Start(256, ctx);
    Sha2Update(ctx, pad);
    Sha2Update(ctx, inner);
    // out is first written here, after key and message have been read for the last time, so it may
    // overlap either.
    Sha2Finish(ctx, out);
    // pad is the key under a known constant, so it needs wiping as much as the key does.
    SecureWipe(pad, sizeof pad);
    SecureWipe(inner, sizeof inner);
}

}  // namespace tessaro
