// The SHA-2 interface beyond the NIST files: accepted sizes, the lifecycle of a context, the hex
// text and incremental hashing, checked against OpenSSL where an oracle helps.
#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level SHA contexts expose their length counters
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <cstring>
#include <random>
#include <vector>

#include "rsp_file.h"
#include "sha2.h"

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

std::vector<uint8_t> RandomBytes(std::mt19937& rng, std::size_t n) {
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes) b = uint8_t(rng());
    return bytes;
}

constexpr int kBits[] = {256, 384, 512};

TEST(Sha2Start, AcceptsSizesInBitsOrBytes) {
    const struct {
        uint32_t bits, bytes;
    } sizes[] = {{256, 32}, {384, 48}, {512, 64}};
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
        for (std::size_t i = 0; i < sizeof ctx; ++i) ASSERT_EQ(bytes[i], 0) << bits << " byte " << i;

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
            Sha2Start(uint32_t(bits), ctx);
            Sha2Update(ctx, all.first(split));
            Sha2Update(ctx, all.subspan(split));
            std::vector<uint8_t> out(whole.size());
            Sha2Finish(ctx, out.data());
            ASSERT_EQ(out, whole) << bits << " split at " << split;
        }
        Sha2Context ctx;
        Sha2Start(uint32_t(bits), ctx);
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
            ASSERT_EQ(Sha2HexDigest(text, bits), ToHex(OpenSslDigest(bits, msg))) << bits << " length " << n;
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
    EXPECT_EQ(Sha2HexDigest("", 256), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha2HexDigest("", 384),
              "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b");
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
    for (int bits : {0, 1, 32, 48, 64, 224, 1024, -256, -512}) EXPECT_EQ(Sha2HexDigest("abc", bits), "") << bits;
}

// The byte count carries from its low word into the high word. Starting a context just below the
// carry (with OpenSSL's context set to the same point) checks both the carry and the length field
// of the padding without hashing gigabytes.
TEST(Sha2Update, ByteCountCarriesIntoTheHighWord) {
    std::mt19937 rng(5);
    const std::vector<uint8_t> tail = RandomBytes(rng, 100);
    {
        Sha2Context ctx;
        Sha2Start(256, ctx);
        ctx.u.s256.count[0] = 0xffffffc0u;  // 2^32 - 64 bytes so far, no bytes waiting
        SHA256_CTX ref;
        SHA256_Init(&ref);
        std::memcpy(ref.h, ctx.u.s256.state, sizeof ref.h);
        ref.Nl = 0xfffffe00u;  // OpenSSL counts bits: (2^32 - 64) * 8
        ref.Nh = 7;
        Sha2Update(ctx, tail);
        EXPECT_EQ(ctx.u.s256.count[0], 36u);
        EXPECT_EQ(ctx.u.s256.count[1], 1u);
        SHA256_Update(&ref, tail.data(), tail.size());
        uint8_t ours[32], theirs[32];
        Sha2Finish(ctx, ours);
        SHA256_Final(theirs, &ref);
        EXPECT_EQ(ToHex(ours, 32), ToHex(theirs, 32));
    }
    {
        Sha2Context ctx;
        Sha2Start(512, ctx);
        ctx.u.s512.count[0] = ~uint64_t(0) - 127;  // 2^64 - 128 bytes so far
        SHA512_CTX ref;
        SHA512_Init(&ref);
        std::memcpy(ref.h, ctx.u.s512.state, sizeof ref.h);
        ref.Nl = ctx.u.s512.count[0] << 3;
        ref.Nh = ctx.u.s512.count[0] >> 61;
        Sha2Update(ctx, tail);
        Sha2Update(ctx, tail);
        EXPECT_EQ(ctx.u.s512.count[0], 72u);
        EXPECT_EQ(ctx.u.s512.count[1], 1u);
        SHA512_Update(&ref, tail.data(), tail.size());
        SHA512_Update(&ref, tail.data(), tail.size());
        uint8_t ours[64], theirs[64];
        Sha2Finish(ctx, ours);
        SHA512_Final(theirs, &ref);
        EXPECT_EQ(ToHex(ours, 64), ToHex(theirs, 64));
    }
}

}  // namespace
}  // namespace tessaro
