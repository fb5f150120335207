// The SHA-2 interface beyond the NIST files: accepted sizes, the lifecycle of a context, the hex
// text and incremental hashing, checked against OpenSSL where an oracle helps.
#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level SHA contexts expose their length counters
#include "sha2.h"

#include <gtest/gtest.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstring>
#include <random>
#include <vector>

#include "rsp_file.h"
#include "test_bytes.h"

namespace tessaro {
namespace {

using test::ToHex;

std::vector<uint8_t> OpenSslDigest(int bits, const std::vector<uint8_t>& msg) {
    std::vector<uint8_t> out(std::size_t(bits / 8));
    switch (bits) {
        case 256:
            SHA256(msg.data(), msg.size(), out.data());
            break;
        case 384:
            SHA384(msg.data(), msg.size(), out.data());
            break;
        default:
            SHA512(msg.data(), msg.size(), out.data());
            break;
    }
    return out;
}

std::vector<uint8_t> Digest(uint32_t size, const std::vector<uint8_t>& msg) {
    Sha2Context ctx;
    EXPECT_EQ(Sha2Start(size, ctx), 0);
    std::vector<uint8_t> out(ctx.digestLength);
    Sha2Update(ctx, msg);
    Sha2Finish(ctx, out.data());
    return out;
}

using test::RandomBytes;

constexpr int kBits[] = {256, 384, 512};

TEST(Sha2Start, AcceptsSizesInBitsOrBytes) {
    const struct { uint32_t bits, bytes; } sizes[] = {{256, 32}, {384, 48}, {512, 64}};
    const std::vector<uint8_t> msg = {'a', 'b', 'c'};
    for (const auto& s : sizes) {
        Sha2Context inBits, inBytes;
        ASSERT_EQ(Sha2Start(s.bits, inBits), 0);
        ASSERT_EQ(Sha2Start(s.bytes, inBytes), 0);
        EXPECT_EQ(inBits.digestLength, s.bytes);
        EXPECT_EQ(inBytes.digestLength, s.bytes);
        EXPECT_EQ(Digest(s.bytes, msg), Digest(s.bits, msg)) << s.bits;
        EXPECT_EQ(Digest(s.bits, msg), OpenSslDigest(int(s.bits), msg)) << s.bits;
    }
}

TEST(Sha2Start, RejectsOtherSizesAndLeavesContextAlone) {
    for (uint32_t size : {224u, 28u, 0u, 1024u, 1u, 8u, 16u, 0xffffffffu}) {
        Sha2Context ctx;
        std::memset(&ctx, 0xa5, sizeof ctx);
        Sha2Context before = ctx;
        EXPECT_EQ(Sha2Start(size, ctx), 1) << size;
        EXPECT_EQ(std::memcmp(&ctx, &before, sizeof ctx), 0) << size;
    }
}

TEST(Sha2Context, UnstartedContextIgnoresUpdateAndFinish) {
    const std::vector<uint8_t> msg(200, 0x61);
    for (uint32_t digestLength : {0u, 28u, 256u, 0xa5a5a5a5u}) {
        Sha2Context ctx;
        std::memset(&ctx, 0x5a, sizeof ctx);
        ctx.digestLength = digestLength;
        const Sha2Context before = ctx;
        uint8_t out[64];
        std::memset(out, 0xee, sizeof out);
        Sha2Update(ctx, msg);
        Sha2Finish(ctx, out);
        EXPECT_EQ(std::memcmp(&ctx, &before, sizeof ctx), 0) << digestLength;
        for (uint8_t b : out) ASSERT_EQ(b, 0xee) << digestLength;
    }
}

TEST(Sha2Context, FinishWipesTheContextAndEndsIt) {
    for (int bits : kBits) {
        Sha2Context ctx;
        ASSERT_EQ(Sha2Start(uint32_t(bits), ctx), 0);
        const std::vector<uint8_t> secret(100, 0x42);
        Sha2Update(ctx, secret);
        uint8_t out[64];
        Sha2Finish(ctx, out);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&ctx);
        for (std::size_t i = 0; i < sizeof ctx; ++i)
            ASSERT_EQ(bytes[i], 0) << bits << " byte " << i;

        // A finished context is not started: more data and another finish change nothing.
        uint8_t again[64];
        std::memset(again, 0xee, sizeof again);
        Sha2Update(ctx, secret);
        Sha2Finish(ctx, again);
        for (uint8_t b : again) ASSERT_EQ(b, 0xee) << bits;
    }
}

// Feeding a message in two pieces, split at every offset, crosses every position inside a block
// for SHA-256 and SHA-512 alike; byte by byte is the extreme case of the buffering.
TEST(Sha2Update, PiecesGiveTheSameDigestAsOneCall) {
    std::mt19937 rng(2024);
    const std::vector<uint8_t> msg = RandomBytes(rng, 300);
    const std::span<const uint8_t> all(msg);
    for (int bits : kBits) {
        const std::vector<uint8_t> whole = Digest(uint32_t(bits), msg);
        ASSERT_EQ(whole, OpenSslDigest(bits, msg));
        for (std::size_t split = 0; split <= msg.size(); ++split) {
            Sha2Context ctx;
            ASSERT_EQ(Sha2Start(uint32_t(bits), ctx), 0);
            Sha2Update(ctx, all.first(split));
            Sha2Update(ctx, all.subspan(split));
            std::vector<uint8_t> out(whole.size());
            Sha2Finish(ctx, out.data());
            ASSERT_EQ(out, whole) << bits << " split at " << split;
        }
        Sha2Context ctx;
        ASSERT_EQ(Sha2Start(uint32_t(bits), ctx), 0);
        for (std::size_t i = 0; i < msg.size(); ++i) Sha2Update(ctx, all.subspan(i, 1));
        std::vector<uint8_t> out(whole.size());
        Sha2Finish(ctx, out.data());
        EXPECT_EQ(out, whole) << bits << " byte by byte";
    }
}

// Random lengths hit the padding limits (55/56 and 111/112 waiting bytes) among others.
TEST(Sha2HexDigest, MatchesOpenSslForRandomTexts) {
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        const std::size_t n = rng() % 301;
        const std::vector<uint8_t> msg = RandomBytes(rng, n);
        const std::string text(msg.begin(), msg.end());
        for (int bits : kBits) {
            ASSERT_EQ(Sha2HexDigest(text, bits), ToHex(OpenSslDigest(bits, msg)))
                << bits << " length " << n;
        }
    }
}

// The text is lowercase hex, two characters a byte with a leading zero below 16, and nothing
// else. snprintf is the independent formatter here; random texts cover all byte values.
TEST(Sha2HexDigest, IsTwoLowercaseDigitsPerByte) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        const std::vector<uint8_t> msg = RandomBytes(rng, rng() % 64);
        const std::string text(msg.begin(), msg.end());
        for (int bits : kBits) {
            const std::vector<uint8_t> digest = OpenSslDigest(bits, msg);
            std::string expected;
            for (uint8_t b : digest) {
                char two[3];
                std::snprintf(two, sizeof two, "%02x", unsigned(b));
                expected += two;
            }
            const std::string hex = Sha2HexDigest(text, bits);
            ASSERT_EQ(hex.size(), std::size_t(2 * bits / 8));
            ASSERT_EQ(hex, expected);
        }
    }
}

TEST(Sha2HexDigest, EmptyTextHashesZeroBytes) {
    EXPECT_EQ(Sha2HexDigest("", 256),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha2HexDigest("", 384),
              "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51a"
              "d2f14898b95b");
    EXPECT_EQ(Sha2HexDigest("", 512),
              "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
              "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
}

TEST(Sha2HexDigest, WholeTextIsHashedIncludingNulBytes) {
    const std::string text("a\0b", 3);
    const std::vector<uint8_t> msg = {'a', 0, 'b'};
    EXPECT_EQ(Sha2HexDigest(text, 256), ToHex(OpenSslDigest(256, msg)));
}

TEST(Sha2HexDigest, UnsupportedSizeGivesEmptyText) {
    for (int bits : {0, 1, 32, 48, 64, 224, 1024, -256, -512})
        EXPECT_EQ(Sha2HexDigest("abc", bits), "") << bits;
}

// The byte count is wider than one word, and the padding writes it times eight. Starting a
// context at a large count (and OpenSSL's context at the same point) checks the carry into the
// high word and the bits that move across words in the length field, without hashing gigabytes.
// Each start is a whole number of blocks, so no bytes are waiting.
TEST(Sha2Update, LargeByteCountsCarryAndEncodeLikeOpenSsl) {
    std::mt19937 rng(5);
    const std::vector<uint8_t> tail = RandomBytes(rng, 200);
    const struct {
        uint64_t start;
        std::size_t added;
        uint64_t endLow, endHigh;
    } sha256Cases[] = {
        {0xffffffc0u, 100, 0x24, 1},        // carry into the high word
        {0xffffff80u, 50, 0xffffffb2u, 0},  // top bits of the low word move up
        {0x1ffffffc0u, 100, 0x24, 2},
    };
    for (const auto& c : sha256Cases) {
        Sha2Context ctx;
        ASSERT_EQ(Sha2Start(256, ctx), 0);
        ctx.u.s256.count[0] = uint32_t(c.start);
        ctx.u.s256.count[1] = uint32_t(c.start >> 32);
        SHA256_CTX ref;
        SHA256_Init(&ref);
        ref.Nl = uint32_t(c.start << 3);  // OpenSSL counts bits
        ref.Nh = uint32_t(c.start >> 29);
        Sha2Update(ctx, std::span(tail).first(c.added));
        SHA256_Update(&ref, tail.data(), c.added);
        EXPECT_EQ(ctx.u.s256.count[0], c.endLow);
        EXPECT_EQ(ctx.u.s256.count[1], c.endHigh);
        uint8_t ours[32], theirs[32];
        Sha2Finish(ctx, ours);
        SHA256_Final(theirs, &ref);
        EXPECT_EQ(ToHex(ours, 32), ToHex(theirs, 32)) << std::hex << c.start;
    }

    const uint64_t top = ~uint64_t(0);
    const struct {
        uint64_t startLow, startHigh;
        std::size_t added;
        uint64_t endLow, endHigh;
    } sha512Cases[] = {
        {top - 127, 0, 200, 72, 1},         // carry into the high word
        {top - 255, 0, 100, top - 155, 0},  // top bits of the low word move up
        {top - 127, 5, 200, 72, 6},
    };
    for (const auto& c : sha512Cases) {
        for (int bits : {384, 512}) {
            Sha2Context ctx;
            ASSERT_EQ(Sha2Start(uint32_t(bits), ctx), 0);
            ctx.u.s512.count[0] = c.startLow;
            ctx.u.s512.count[1] = c.startHigh;
            SHA512_CTX ref;
            bits == 384 ? SHA384_Init(&ref) : SHA512_Init(&ref);
            ref.Nl = c.startLow << 3;
            ref.Nh = (c.startHigh << 3) | (c.startLow >> 61);
            Sha2Update(ctx, std::span(tail).first(c.added));
            SHA512_Update(&ref, tail.data(), c.added);
            EXPECT_EQ(ctx.u.s512.count[0], c.endLow);
            EXPECT_EQ(ctx.u.s512.count[1], c.endHigh);
            uint8_t ours[64], theirs[64];
            Sha2Finish(ctx, ours);
            bits == 384 ? SHA384_Final(theirs, &ref) : SHA512_Final(theirs, &ref);
            EXPECT_EQ(ToHex(ours, std::size_t(bits / 8)), ToHex(theirs, std::size_t(bits / 8)))
                << bits << " " << std::hex << c.startHigh << ":" << c.startLow;
        }
    }
}

// HMAC-SHA-256 against OpenSSL's, for keys shorter than, as long as and longer than the block.
TEST(HmacSha256, MatchesOpenSsl) {
    std::mt19937 rng(2104);
    for (const std::size_t keyLength : {0u, 1u, 32u, 63u, 64u, 65u, 200u}) {
        for (const std::size_t messageLength : {0u, 1u, 55u, 64u, 1000u}) {
            SCOPED_TRACE(std::to_string(keyLength) + "-byte key, " + std::to_string(messageLength) +
                         "-byte message");
            const std::vector<uint8_t> key = RandomBytes(rng, keyLength);
            const std::vector<uint8_t> message = RandomBytes(rng, messageLength);
            uint8_t ours[32];
            HmacSha256(key, message, ours);
            uint8_t theirs[32];
            unsigned int length = 0;
            // OpenSSL refuses a null key pointer, even for an empty key.
            static const uint8_t kNone = 0;
            ASSERT_NE(
                HMAC(EVP_sha256(), key.empty() ? &kNone : key.data(), static_cast<int>(key.size()),
                     message.data(), message.size(), theirs, &length),
                nullptr);
            ASSERT_EQ(length, 32u);
            EXPECT_EQ(ToHex(ours, 32), ToHex(theirs, 32));
        }
    }
}

}  // namespace
}  // namespace tessaro
