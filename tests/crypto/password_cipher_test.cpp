/*
 * Checks the password cipher at three levels: sealing and opening with a given key schedule, the
 * same work done in pieces through callbacks, and the calls that take a password. Sealed bytes are
 * compared with a form rebuilt from OpenSSL, and opening is fed that rebuilt form, so an error
 * shared by both directions cannot cancel out. Buffers are prefilled with 0xEE and lengths with
 * odd values, which shows what a call wrote or reset. The cipher tests run once per AES
 * implementation; the hex key tests need no AES and run once.
 */
#include "password_cipher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "each_aes_impl.h"
#include "openssl_reference.h"
#include "secure_wipe.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::Bytes;
using test::PatternBytes;

// The fixtures add nothing to EachAesImpl; separate names only group the tests. SetUp selects the
// implementation before a test body starts, so schedules must be made inside the body, as the
// tests here do, to be expanded under the implementation being tested.
class EncryptCtsTest : public test::EachAesImpl {};
class DecryptCtsTest : public test::EachAesImpl {};
class PasswordCipher : public test::EachAesImpl {};
TESSARO_FOR_EACH_AES_IMPL(EncryptCtsTest);
TESSARO_FOR_EACH_AES_IMPL(DecryptCtsTest);
TESSARO_FOR_EACH_AES_IMPL(PasswordCipher);

const Bytes kKey = PatternBytes(32, 7);
const Bytes kIv = PatternBytes(16, 8);

// EXPECT is used because ASSERT needs a function returning void. A failed expansion therefore
// marks the test as failed but still returns the schedule.
AesKeySchedule EncryptSchedule(const Bytes& key) {
    AesKeySchedule ks{};
    EXPECT_EQ(AesSetEncryptKey(key.data(), 32, ks), 0);
    return ks;
}

AesKeySchedule DecryptSchedule(const Bytes& key) {
    AesKeySchedule ks{};
    EXPECT_EQ(AesSetDecryptKey(key.data(), 32, ks), 0);
    return ks;
}

// Seals with a chosen IV, so that the result can be compared byte for byte. The buffer has 16
// bytes more than the sealed form needs: 20 bytes of plaintext get a 52-byte buffer, and the
// result is cut to the reported 36.
Bytes SealWithIv(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    Bytes out(plain.size() + 32, 0xEE);
    std::size_t length = 0;
    EXPECT_EQ(EncryptCtsWithIv(EncryptSchedule(key), iv.data(), plain, out, length), 0);
    EXPECT_EQ(length, plain.size() + 16);
    out.resize(length);
    return out;
}

// The sealed form built from OpenSSL alone: the short form from single blocks, CS2 otherwise.
Bytes ReferenceSeal(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    const std::size_t n = plain.size();
    if (n < 16) {
        // For n = 5 the block is iv[5..15] followed by the 5 plaintext bytes XORed with iv[0..4].
        // The sealed form is then iv[0..4] and the encrypted block, 21 bytes. For n = 0 the block
        // is the whole IV and the result is its encryption alone.
        Bytes block(iv.begin() + static_cast<long>(n), iv.end());
        for (std::size_t i = 0; i < n; ++i) block.push_back(plain[i] ^ iv[i]);
        Bytes sealed(iv.begin(), iv.begin() + static_cast<long>(n));
        const Bytes encrypted = test::OpenSslBlockEncrypt(key, block);
        sealed.insert(sealed.end(), encrypted.begin(), encrypted.end());
        return sealed;
    }
    Bytes sealed = iv;
    // CS2 gives the same bytes as plain CBC on whole blocks, so stealing is needed only for a
    // partial last block. That leaves lengths below 16 and multiples of 16 usable on an OpenSSL
    // without CTS.
    const Bytes body = n % 16 == 0 ? test::OpenSslCbcEncrypt(key, iv, plain)
                                   : test::OpenSslCbcCs2Encrypt(key, iv, plain);
    sealed.insert(sealed.end(), body.begin(), body.end());
    return sealed;
}

TEST_P(EncryptCtsTest, MatchesOpenSslCs2AndCbc) {
    if (!test::OpenSslHasCts()) GTEST_SKIP() << "this OpenSSL has no cipher stealing";
    for (std::size_t n = 16; n <= 300; ++n) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, static_cast<std::uint32_t>(n));
        const Bytes sealed = SealWithIv(kKey, kIv, plain);
        ASSERT_EQ(Bytes(sealed.begin(), sealed.begin() + 16), kIv);
        const Bytes body(sealed.begin() + 16, sealed.end());
        // One block is compared with CBC only. Longer multiples of 16, such as 32, go through both
        // comparisons, which pins down that the last two blocks are not swapped there.
        if (n > 16) {
            EXPECT_EQ(body, test::OpenSslCbcCs2Encrypt(kKey, kIv, plain));
        }
        if (n % 16 == 0) {
            EXPECT_EQ(body, test::OpenSslCbcEncrypt(kKey, kIv, plain));
        }
    }
}

// The lengths the piecewise cipher is tried on (every short and stolen-tail case, then pieces
// that span several work buffers) and the work buffers: the smallest allowed, ones that leave a
// partial block unused, and one of many blocks.
std::vector<std::size_t> PieceTestLengths() {
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 100; ++n) lengths.push_back(n);
    // These sit around block edges: 128 is 8 whole blocks, 127 and 129 lie on either side of it,
    // and 4103 is 256 blocks and 7 bytes.
    for (std::size_t n : {127u, 128u, 129u, 255u, 1000u, 4103u}) lengths.push_back(n);
    return lengths;
}
// 63 is three blocks and 15 spare bytes, and 528 is 33 blocks. Nothing below 48 may be added,
// since the tests further down expect 47 to be refused.
constexpr std::size_t kPieceWorkSizes[] = {48, 63, 64, 80, 528};

// Sealed piece by piece from a reader, with work buffers from the smallest allowed up to many
// blocks: byte for byte what sealing the whole plaintext gives, every plaintext byte read once,
// in order, and nothing written past the sealed length.
TEST_P(EncryptCtsTest, SealsInPiecesToTheSameBytes) {
    const AesKeySchedule eks = EncryptSchedule(kKey);
    for (const std::size_t n : PieceTestLengths()) {
        const Bytes plain = PatternBytes(n, 1100 + static_cast<std::uint32_t>(n));
        const Bytes whole = SealWithIv(kKey, kIv, plain);
        for (const std::size_t workSize : kPieceWorkSizes) {
            SCOPED_TRACE(testing::Message() << "length " << n << ", work " << workSize);
            Bytes work(workSize), out(n + 32, 0xEE);
            std::uint64_t readUpTo = 0;
            // Each read must start where the last one ended, so a gap, a repeat or a step back
            // fails at once. A request past the end returns false instead of reading outside the
            // vector. The empty check matters for n = 0, where plain.data() may be null and memcpy
            // must not be given a null pointer.
            const auto read = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
                EXPECT_EQ(offset, readUpTo);
                if (offset + bytes.size() > plain.size()) return false;
                if (!bytes.empty()) std::memcpy(bytes.data(), plain.data() + offset, bytes.size());
                readUpTo = offset + bytes.size();
                return true;
            };
            std::size_t length = 0;
            ASSERT_EQ(EncryptCtsWithIvInPieces(eks, kIv.data(), n, work, read, out, length), 0);
            EXPECT_EQ(readUpTo, n);
            ASSERT_EQ(length, n + 16);
            // Comparing with the one-shot result ties the piecewise path to OpenSSL too, because
            // that result is checked against the reference in other tests.
            EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(length)), whole);
            // The buffer is n + 32 bytes long, so index n + 16 exists and still holds the fill
            // value unless the call wrote too far.
            EXPECT_EQ(out[length], 0xEE);
        }
    }
}

// Refused before anything is read or written: an output or work buffer too short. A read that
// fails stops the sealing with its own result.
TEST_P(EncryptCtsTest, InPiecesRefusesBadSizesAndStopsAtAFailedRead) {
    const AesKeySchedule eks = EncryptSchedule(kKey);
    int reads = 0;
    const auto countReads = [&](std::uint64_t, std::span<std::uint8_t>) { return ++reads, true; };
    // Each call below breaks one limit only. 116 bytes of output are just enough for 100 of
    // plaintext, so 101 is one too many; the second call has enough output but a work buffer one
    // byte short of 48.
    Bytes work(48), tooSmall(47), out(116, 0xEE);
    // Starts at a value no call here would report, so the zero checked below must have been
    // written by a refused call.
    std::size_t length = 99;
    EXPECT_EQ(EncryptCtsWithIvInPieces(eks, kIv.data(), 101, work, countReads, out, length), 1);
    EXPECT_EQ(EncryptCtsWithIvInPieces(eks, kIv.data(), 100, tooSmall, countReads, out, length), 1);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(out, Bytes(116, 0xEE));

    const Bytes plain = PatternBytes(100, 4);
    // Failing at the first read covers a stop before any data, and at the third a stop after two
    // good reads. The second case also needs the sealing to make at least three reads; with fewer
    // it would succeed and the expected 2 would not come back.
    for (const int failAt : {1, 3}) {
        SCOPED_TRACE(failAt);
        int calls = 0;
        const auto read = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
            if (++calls == failAt) return false;
            std::memcpy(bytes.data(), plain.data() + offset, bytes.size());
            return true;
        };
        EXPECT_EQ(EncryptCtsWithIvInPieces(eks, kIv.data(), 100, work, read, out, length), 2);
        EXPECT_EQ(length, 0u);
    }
}

// Lengths under 16 take the single-block branch of ReferenceSeal, so unlike its neighbours this
// test needs no cipher stealing from OpenSSL.
TEST_P(EncryptCtsTest, UnderOneBlockKeepsTheIvHeadInTheClear) {
    for (std::size_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, 100 + static_cast<std::uint32_t>(n));
        EXPECT_EQ(SealWithIv(kKey, kIv, plain), ReferenceSeal(kKey, kIv, plain));
    }
}

TEST_P(EncryptCtsTest, StealsFromTheLastFullBlock) {
    if (!test::OpenSslHasCts()) GTEST_SKIP() << "this OpenSSL has no cipher stealing";
    // 20 bytes: IV, E((P[16..19] ^ C1[0..3]) || C1[4..15]), C1[0..3].
    const Bytes plain = PatternBytes(20, 3);
    const Bytes sealed = SealWithIv(kKey, kIv, plain);
    const Bytes c1 = test::OpenSslCbcEncrypt(kKey, kIv, Bytes(plain.begin(), plain.begin() + 16));
    Bytes last = c1;
    // Only the four plaintext bytes are mixed in. The other twelve bytes of C1 stay as they are,
    // which equals CBC over a last block padded with zeros. C1 then needs only its first four
    // bytes stored, since decrypting the last block gives back the rest.
    for (int i = 0; i < 4; ++i) last[i] ^= plain[16 + i];
    const Bytes stolen = test::OpenSslBlockEncrypt(kKey, last);
    Bytes expected = kIv;
    expected.insert(expected.end(), stolen.begin(), stolen.end());
    expected.insert(expected.end(), c1.begin(), c1.begin() + 4);
    EXPECT_EQ(sealed, expected);
}

TEST_P(DecryptCtsTest, OpensEveryLengthAndWritesNoMore) {
    if (!test::OpenSslHasCts()) GTEST_SKIP() << "this OpenSSL has no cipher stealing";
    const AesKeySchedule dks = DecryptSchedule(kKey);
    for (std::size_t n = 0; n <= 300; ++n) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, 500 + static_cast<std::uint32_t>(n));
        // The input comes from the reference and not from the project's own sealing, so opening is
        // tested by itself.
        const Bytes sealed = ReferenceSeal(kKey, kIv, plain);
        Bytes out(n + 32, 0xEE);
        std::size_t length = 12345;
        ASSERT_EQ(DecryptCts(dks, sealed, out, length), 0);
        ASSERT_EQ(length, n);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(n)), plain);
        // Opening that writes whole blocks would show here at lengths that are not multiples of
        // 16. For n = 0 it means that the buffer stays untouched at its start.
        EXPECT_EQ(out[n], 0xEE);  // nothing written past n bytes
    }
}

TEST_P(DecryptCtsTest, OpensInPlace) {
    if (!test::OpenSslHasCts()) GTEST_SKIP() << "this OpenSSL has no cipher stealing";
    const AesKeySchedule dks = DecryptSchedule(kKey);
    for (std::size_t n = 0; n <= 300; ++n) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, 700 + static_cast<std::uint32_t>(n));
        Bytes buffer = ReferenceSeal(kKey, kIv, plain);
        std::size_t length = 12345;
        // The IV sits in front, so plaintext block i lands where the previous ciphertext block
        // was, and the first lands on the IV. CBC still needs that previous block for its XOR, so
        // it must be used or saved before the write.
        ASSERT_EQ(DecryptCts(dks, buffer, buffer, length), 0);
        ASSERT_EQ(length, n);
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + static_cast<long>(n)), plain);
    }
}

// Opened piece by piece, with work buffers from the smallest allowed up to many blocks: the pieces
// join to the plaintext, none is longer than the work buffer allows, and every sealed byte is read
// exactly once, in order, and nothing outside the sealed buffer.
TEST_P(DecryptCtsTest, OpensInPiecesToTheSamePlaintext) {
    if (!test::OpenSslHasCts()) GTEST_SKIP() << "this OpenSSL has no cipher stealing";
    const AesKeySchedule dks = DecryptSchedule(kKey);
    for (const std::size_t n : PieceTestLengths()) {
        const Bytes plain = PatternBytes(n, 900 + static_cast<std::uint32_t>(n));
        const Bytes sealed = ReferenceSeal(kKey, kIv, plain);
        for (const std::size_t workSize : kPieceWorkSizes) {
            SCOPED_TRACE(testing::Message() << "length " << n << ", work " << workSize);
            Bytes work(workSize), opened;
            std::uint64_t readUpTo = 0;
            // The same ordered reader as for sealing, now over n + 16 sealed bytes, which are at
            // least one block even when the plaintext is empty.
            const auto read = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
                EXPECT_EQ(offset, readUpTo);
                if (offset + bytes.size() > sealed.size()) return false;
                std::memcpy(bytes.data(), sealed.data() + offset, bytes.size());
                readUpTo = offset + bytes.size();
                return true;
            };
            const auto take = [&](std::span<const std::uint8_t> piece) {
                // A piece is at most one block shorter than the work buffer: 32 bytes for a buffer
                // of 48, 512 for one of 528.
                EXPECT_LE(piece.size(), workSize - 16);
                opened.insert(opened.end(), piece.begin(), piece.end());
            };
            ASSERT_EQ(DecryptCtsInPieces(dks, sealed.size(), work, read, take), 0);
            EXPECT_EQ(readUpTo, sealed.size());
            EXPECT_EQ(opened, plain);
        }
    }
}

// Refused before anything is read: a sealed length under one block, a work buffer that cannot
// hold the stolen tail. A read that fails stops the opening, and nothing after it is handed on.
TEST_P(DecryptCtsTest, InPiecesRefusesBadSizesAndStopsAtAFailedRead) {
    const AesKeySchedule dks = DecryptSchedule(kKey);
    int reads = 0;
    const auto countReads = [&](std::uint64_t, std::span<std::uint8_t>) { return ++reads, true; };
    const auto ignore = [](std::span<const std::uint8_t>) {};
    Bytes work(48), tooSmall(47);
    // 15 is one byte under the smallest sealed form, which is 16 bytes for an empty plaintext. The
    // second call has a valid length, so only the 47-byte buffer can cause its refusal.
    EXPECT_EQ(DecryptCtsInPieces(dks, 15, work, countReads, ignore), 1);
    EXPECT_EQ(DecryptCtsInPieces(dks, 100, tooSmall, countReads, ignore), 1);
    EXPECT_EQ(reads, 0);

    // Sealed with the project's own code, so the test also runs without OpenSSL cipher stealing.
    // The result is 216 bytes, and with a 48-byte work buffer it has to take at least five reads
    // for the last failAt to be reached.
    const Bytes sealed = SealWithIv(kKey, kIv, PatternBytes(200, 3));
    for (const int failAt : {1, 2, 5}) {
        SCOPED_TRACE(failAt);
        int calls = 0, piecesAfterFailure = 0;
        bool failed = false;
        const auto read = [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
            // The assignment yields true, so this line records the failure and returns false.
            if (++calls == failAt) return !(failed = true);
            std::memcpy(bytes.data(), sealed.data() + offset, bytes.size());
            return true;
        };
        // Adds 0 for pieces that arrive before the failed read and 1 for those after it, so
        // earlier output is allowed and later output is counted.
        const auto take = [&](std::span<const std::uint8_t>) { piecesAfterFailure += failed; };
        EXPECT_EQ(DecryptCtsInPieces(dks, sealed.size(), work, read, take), 2);
        EXPECT_EQ(piecesAfterFailure, 0);
    }
}

TEST_P(DecryptCtsTest, RefusesLessThanOneBlock) {
    const AesKeySchedule dks = DecryptSchedule(kKey);
    const Bytes sealed(15, 0x42);
    for (std::size_t n = 0; n < 16; ++n) {
        Bytes out(32, 0xEE);
        std::size_t length = 99;
        // The span covers only the first n bytes, so each length from 0 to 15 is tried, the empty
        // input included.
        EXPECT_NE(DecryptCts(dks, std::span(sealed.data(), n), out, length), 0);
        EXPECT_EQ(length, 0u);
        EXPECT_EQ(out, Bytes(32, 0xEE));
    }
}

TEST_P(PasswordCipher, KeyIsSha256OfTheNarrowPassword) {
    if (!test::OpenSslHasCts()) GTEST_SKIP() << "this OpenSSL has no cipher stealing";
    // The last character is the single byte 0xE9, which is not valid UTF-8 on its own. The key
    // matches only if the password bytes are hashed as they are, with no conversion.
    const std::string password = "correct horse \xE9";
    const Bytes key = test::OpenSslSha256(password);
    // Lengths start at 16 because a shorter sealed form carries only part of its IV in the clear,
    // and the reference below needs all 16 bytes.
    for (std::size_t n : {16u, 20u, 32u, 50u, 300u}) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, 900 + static_cast<std::uint32_t>(n));
        Bytes sealed(n + 32);
        std::size_t length = 0;
        ASSERT_TRUE(EncryptWithPassword(plain, sealed, length, password));
        ASSERT_EQ(length, n + 16);
        sealed.resize(length);
        // The call draws its own IV, so the test takes it from the front of the output and
        // rebuilds the rest from it.
        const Bytes iv(sealed.begin(), sealed.begin() + 16);
        EXPECT_EQ(sealed, ReferenceSeal(key, iv, plain));
    }
}

TEST_P(PasswordCipher, RoundTripsEveryLength) {
    for (std::size_t n = 0; n <= 300; ++n) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, static_cast<std::uint32_t>(n));
        Bytes sealed(n + 32);
        Bytes opened(n + 32);
        std::size_t sealedLength = 0;
        std::size_t openedLength = 0;
        ASSERT_TRUE(EncryptWithPassword(plain, sealed, sealedLength, "secret"));
        ASSERT_EQ(sealedLength, n + 16);
        // Only the reported length is passed on. The whole vector is 16 bytes longer, and those
        // bytes would be taken as ciphertext.
        ASSERT_TRUE(DecryptWithPassword(std::span(sealed.data(), sealedLength), opened,
                                        openedLength, "secret"));
        ASSERT_EQ(openedLength, n);
        EXPECT_EQ(Bytes(opened.begin(), opened.begin() + static_cast<long>(n)), plain);
    }
}

TEST_P(PasswordCipher, OpensInPlace) {
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 300u, 5000u}) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, 31);
        // Exactly the sealed size, because the entire vector is then handed over as the sealed
        // input.
        Bytes buffer(n + 16);
        std::size_t length = 0;
        ASSERT_TRUE(EncryptWithPassword(plain, buffer, length, "secret"));
        ASSERT_TRUE(DecryptWithPassword(buffer, buffer, length, "secret"));
        ASSERT_EQ(length, n);
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + static_cast<long>(n)), plain);
    }
}

// Every cipher entry point refuses a schedule that holds none, before writing anything: a zeroed
// schedule would otherwise "encrypt" with all-zero round keys, from which anyone recovers the
// plaintext.
TEST_P(PasswordCipher, EveryEntryPointRefusesAScheduleItCannotUse) {
    const AesKeySchedule enc = EncryptSchedule(kKey);
    const AesKeySchedule dec = DecryptSchedule(kKey);
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Each one gets a real
        // schedule for the direction being tested and returns an unusable one.
        AesKeySchedule (*make)(const AesKeySchedule& real);
    };
    const Case cases[] = {
        {"zeroed", [](const AesKeySchedule&) { return AesKeySchedule{}; }},
        {"wiped",
         [](const AesKeySchedule& real) {
             AesKeySchedule ks = real;
             SecureWipe(&ks, sizeof ks);
             return ks;
         }},
        {"wrong rounds",
         [](const AesKeySchedule& real) {
             AesKeySchedule ks = real;
             // Only the tag changes and the round keys stay real, so a refusal can come only from
             // checking the tag.
             ks.tag = 16 * 11;
             return ks;
         }},
    };
    const Bytes plain = PatternBytes(100, 9);
    const Bytes sealed = SealWithIv(kKey, kIv, plain);
    for (const Case& c : cases) {
        for (const bool encrypt : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (encrypt ? ", encrypt" : ", decrypt"));
            const AesKeySchedule ks = c.make(encrypt ? enc : dec);
            const Bytes in = encrypt ? plain : sealed;
            Bytes out(200, 0xEE);
            std::size_t length = 99;
            int result = 0;
            if (encrypt) {
                result = EncryptCtsWithIv(ks, kIv.data(), in, out, length);
                EXPECT_EQ(result, 1);
                EXPECT_EQ(length, 0u);
                // Set again so that the second call has to clear the length itself. Its result is
                // checked after the branches, together with the one from DecryptCts.
                length = 99;
                result = EncryptCts(ks, in, out, length);
                EXPECT_EQ(AesEncryptBlock(in.data(), out.data(), ks), 1);
                EXPECT_EQ(AesCbcEncrypt(ks, kIv.data(), in.data(), out.data(), 4), 1);
                bool read = false;
                Bytes work(64);
                std::size_t piecesLength = 99;
                EXPECT_EQ(EncryptCtsWithIvInPieces(
                              ks, kIv.data(), in.size(), work,
                              [&](std::uint64_t, std::span<std::uint8_t>) { return read = true; },
                              out, piecesLength),
                          1);
                EXPECT_FALSE(read);
                EXPECT_EQ(piecesLength, 0u);
            } else {
                result = DecryptCts(ks, in, out, length);
                EXPECT_EQ(AesDecryptBlock(in.data(), out.data(), ks), 1);
                EXPECT_EQ(AesCbcDecrypt(ks, in.data(), out.data(), 4), 1);
                bool read = false;
                Bytes work(64);
                EXPECT_EQ(DecryptCtsInPieces(
                              ks, in.size(), work,
                              [&](std::uint64_t, std::span<std::uint8_t>) { return read = true; },
                              [](std::span<const std::uint8_t>) {}),
                          1);
                EXPECT_FALSE(read);
                // Here input and output are the same buffer, so writing before the refusal would
                // destroy the caller's ciphertext. The copy must come back unchanged.
                Bytes inPlace = in;
                std::size_t inPlaceLength = 99;
                EXPECT_EQ(DecryptCts(ks, inPlace, inPlace, inPlaceLength), 1);
                EXPECT_EQ(inPlaceLength, 0u);
                EXPECT_EQ(inPlace, in);
            }
            EXPECT_EQ(result, 1);
            EXPECT_EQ(length, 0u);
            // Checked once at the end, this covers all the calls above that were given this
            // buffer, single blocks and plain CBC included.
            EXPECT_EQ(out, Bytes(200, 0xEE));
        }
    }
}

TEST_P(PasswordCipher, WrongPasswordOpensToOtherBytesOfTheRightLength) {
    // Lengths start at 8 because a wrong key can give the right bytes by chance: one time in 256
    // for a single byte, and always for an empty plaintext.
    for (std::size_t n : {8u, 15u, 16u, 17u, 48u, 300u}) {
        SCOPED_TRACE(n);
        const Bytes plain = PatternBytes(n, 77);
        Bytes sealed(n + 16);
        Bytes opened(n);
        std::size_t length = 0;
        ASSERT_TRUE(EncryptWithPassword(plain, sealed, length, "secret"));
        // The sealed form holds nothing to check a password against, so opening with the wrong one
        // still returns true. Callers must detect it from the plaintext itself.
        EXPECT_TRUE(DecryptWithPassword(sealed, opened, length, "Secret"));
        EXPECT_EQ(length, n);
        EXPECT_NE(opened, plain);
    }
}

TEST_P(PasswordCipher, EverySealDrawsAFreshIv) {
    const Bytes plain = PatternBytes(64, 5);
    Bytes first(80), second(80);
    std::size_t length = 0;
    ASSERT_TRUE(EncryptWithPassword(plain, first, length, "secret"));
    ASSERT_TRUE(EncryptWithPassword(plain, second, length, "secret"));
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
    // Comparing the bodies apart from the IVs shows that the IV takes part in the encryption and
    // is not just stored in front.
    EXPECT_NE(Bytes(first.begin() + 16, first.end()), Bytes(second.begin() + 16, second.end()));
}

TEST_P(PasswordCipher, RefusesAnOutputTooShort) {
    const Bytes plain = PatternBytes(40, 5);
    // 40 bytes seal to 56, so this buffer is one byte short.
    Bytes out(55, 0xEE);
    std::size_t length = 99;
    EXPECT_FALSE(EncryptWithPassword(plain, out, length, "secret"));
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(out, Bytes(55, 0xEE));
}

TEST(HexToKey, ReadsBothCasesAndOnlyTheFirst64Characters) {
    const std::string lower = "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90";
    std::string upper = lower;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Bytes expected = {0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0x07, 0x18, 0x29, 0x3a, 0x4b,
                            0x5c, 0x6d, 0x7e, 0x8f, 0x90, 0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6,
                            0x07, 0x18, 0x29, 0x3a, 0x4b, 0x5c, 0x6d, 0x7e, 0x8f, 0x90};
    // Two characters make one byte, so 64 fill the key and the return value is 32. The longer
    // texts show that what follows is ignored, whether it is valid hex or not.
    for (const std::string& text : {lower, upper, lower + "zz-not-hex", upper + "0123"}) {
        SCOPED_TRACE(text);
        Bytes key(32);
        EXPECT_EQ(HexToKey(text, key.data()), 32);
        EXPECT_EQ(key, expected);
    }
}

TEST(HexToKey, RefusesShortOrNonHexText) {
    const std::string good(64, 'f');
    std::string badAt40 = good;
    badAt40[40] = 'g';
    for (const std::string& text :
         {good.substr(0, 63), std::string(), badAt40, std::string("f\0", 2) + good}) {
        Bytes key(32, 0);
        EXPECT_EQ(HexToKey(text, key.data()), 0);
    }
    // The bytes before the bad character are written all the same.
    Bytes key(32, 0);
    ASSERT_EQ(HexToKey(badAt40, key.data()), 0);
    // Index 40 is the first digit of byte 20, so bytes 0 to 19 are already stored as 0xff and byte
    // 20 keeps its zero. Callers must discard the key when the result is 0.
    EXPECT_EQ(Bytes(key.begin(), key.begin() + 20), Bytes(20, 0xff));
    EXPECT_EQ(key[20], 0);
}

}  // namespace
}  // namespace tessaro
