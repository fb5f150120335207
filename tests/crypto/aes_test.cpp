// The AES key schedules and block operations beyond the NIST files: accepted key lengths, the
// layout of both schedules, in-place use, records that hold no schedule, which implementations
// can be chosen. aes_openssl_test.cpp holds them to OpenSSL for random keys and blocks.
#include "aes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "each_aes_impl.h"
#include "rsp_file.h"
#include "test_bytes.h"

namespace tessaro {
namespace {

class AesKeyExpansion : public test::EachAesImpl {};
class AesBlock : public test::EachAesImpl {};
class AesCbc : public test::EachAesImpl {};
TESSARO_FOR_EACH_AES_IMPL(AesKeyExpansion);
TESSARO_FOR_EACH_AES_IMPL(AesBlock);
TESSARO_FOR_EACH_AES_IMPL(AesCbc);

using test::FromHex;
using test::RandomBytes;
using test::ToHex;

constexpr uint32_t kKeyBytes[] = {16, 24, 32};

// A schedule word as the standard prints it: its four bytes in key-schedule order.
std::string WordHex(uint32_t w) {
    // The low byte of a word is the first key byte: 0x16157e2b prints as "2b7e1516".
    const uint8_t bytes[4] = {uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)};
    return ToHex(bytes, 4);
}

// Compares the two members instead of the whole object, because any padding would still hold
// whatever fill the caller put there.
bool SameRecord(const AesKeySchedule& a, const AesKeySchedule& b) {
    return std::memcmp(a.roundKeys, b.roundKeys, sizeof a.roundKeys) == 0 && a.tag == b.tag;
}

TEST_P(AesKeyExpansion, KeyLengthInBytesOrBitsGivesTheSameSchedule) {
    std::mt19937 rng(1);
    for (uint32_t bytes : kKeyBytes) {
        const std::vector<uint8_t> key = RandomBytes(rng, bytes);
        for (auto set : {AesSetEncryptKey, AesSetDecryptKey}) {
            AesKeySchedule inBytes, inBits;
            // The two records start with different fill bytes, so a round key word that a call
            // leaves unwritten shows up as a difference, even one past the end of a shorter
            // schedule.
            std::memset(static_cast<void*>(&inBytes), 0x11, sizeof inBytes);
            std::memset(static_cast<void*>(&inBits), 0x22, sizeof inBits);
            ASSERT_EQ(set(key.data(), bytes, inBytes), 0);
            ASSERT_EQ(set(key.data(), bytes * 8, inBits), 0);
            EXPECT_TRUE(SameRecord(inBytes, inBits)) << bytes;
            // For 16, 24 and 32 key bytes this gives 10, 12 and 14 rounds, hence tags of 160, 192
            // and 224.
            EXPECT_EQ(inBytes.tag, 16 * (bytes / 4 + 6)) << bytes;  // 16 * Nr
        }
    }
}

TEST_P(AesKeyExpansion, OtherLengthsAreRejectedAndLeaveTheRecordAlone) {
    // 64 bytes cover the longest length tried, whether 64 is taken as bytes or 512 as bits, so a
    // length accepted by mistake would still read inside the buffer.
    const std::vector<uint8_t> key(64, 0x3c);
    for (uint32_t length : {0u, 8u, 20u, 31u, 33u, 64u, 512u, 1u, 127u, 129u, 255u, 257u}) {
        for (auto set : {AesSetEncryptKey, AesSetDecryptKey}) {
            AesKeySchedule ks;
            std::memset(static_cast<void*>(&ks), 0xa5, sizeof ks);
            const AesKeySchedule before = ks;
            EXPECT_EQ(set(key.data(), length, ks), 1) << length;
            EXPECT_EQ(std::memcmp(&ks, &before, sizeof ks), 0) << length;
        }
    }
}

// FIPS-197 Appendix A.1: expansion of a 128-bit cipher key.
TEST_P(AesKeyExpansion, MatchesTheStandardsExpansionOfA128BitKey) {
    // Ten rounds need eleven round keys of four words, hence 44. The array has room for the 60
    // words of a 256-bit key, which is why the tail is checked too.
    static const char* const kWords[44] = {
        "2b7e1516", "28aed2a6", "abf71588", "09cf4f3c", "a0fafe17", "88542cb1", "23a33939",
        "2a6c7605", "f2c295f2", "7a96b943", "5935807a", "7359f67f", "3d80477d", "4716fe3e",
        "1e237e44", "6d7a883b", "ef44a541", "a8525b7f", "b671253b", "db0bad00", "d4d1c6f8",
        "7c839d87", "caf2b8bc", "11f915bc", "6d88a37a", "110b3efd", "dbf98641", "ca0093fd",
        "4e54f70e", "5f5fc9f3", "84a64fb2", "4ea6dc4f", "ead27321", "b58dbad2", "312bf560",
        "7f8d292f", "ac7766f3", "19fadc21", "28d12941", "575c006e", "d014f9a8", "c9ee2589",
        "e13f0cc8", "b6630ca6",
    };
    const std::vector<uint8_t> key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    AesKeySchedule ks;
    std::memset(static_cast<void*>(&ks), 0xa5,
                sizeof ks);  // stale words from an earlier, longer key
    ASSERT_EQ(AesSetEncryptKey(key.data(), 16, ks), 0);
    EXPECT_EQ(ks.tag, 160);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(WordHex(ks.roundKeys[i]), kWords[i]) << "w" << i;
    // Words beyond the schedule keep nothing of the earlier key.
    for (int i = 44; i < 60; ++i) EXPECT_EQ(ks.roundKeys[i], 0u) << "w" << i;
}

// The equivalent inverse cipher starts with the last encryption round key and ends with the key
// itself; the NIST decrypt vectors check the InvMixColumns keys in between.
TEST_P(AesKeyExpansion, DecryptionScheduleRunsFromTheLastRoundKeyToTheKey) {
    std::mt19937 rng(2);
    for (uint32_t bytes : kKeyBytes) {
        const std::vector<uint8_t> key = RandomBytes(rng, bytes);
        AesKeySchedule enc, dec;
        ASSERT_EQ(AesSetEncryptKey(key.data(), bytes, enc), 0);
        ASSERT_EQ(AesSetDecryptKey(key.data(), bytes, dec), 0);
        // The tag gives the position of the last round key below, so both schedules must agree on
        // it first.
        ASSERT_EQ(dec.tag, enc.tag);
        // A tag of 160 gives word 40, 192 gives 48 and 224 gives 56.
        const int last = enc.tag / 4;  // first word of round key Nr
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(dec.roundKeys[j], enc.roundKeys[last + j]) << bytes;
            // Only the first 16 key bytes are compared, since round key 0 is four words long
            // whatever the key length; the rest of a longer key belongs to round key 1.
            EXPECT_EQ(WordHex(dec.roundKeys[last + j]), ToHex(&key[4 * j], 4)) << bytes;
        }
    }
}

// FIPS-197 Appendix C: the example vectors for the three key sizes, also with input and output
// in the same 16 bytes.
TEST_P(AesBlock, MatchesTheStandardsExamplesAlsoInPlace) {
    const struct {
        const char* key;
        const char* cipher;
    } examples[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    const std::vector<uint8_t> plain = FromHex("00112233445566778899aabbccddeeff");
    for (const auto& ex : examples) {
        const std::vector<uint8_t> key = FromHex(ex.key);
        AesKeySchedule enc, dec;
        ASSERT_EQ(AesSetEncryptKey(key.data(), uint32_t(key.size()), enc), 0);
        ASSERT_EQ(AesSetDecryptKey(key.data(), uint32_t(key.size()), dec), 0);

        uint8_t out[16];
        ASSERT_EQ(AesEncryptBlock(plain.data(), out, enc), 0);
        EXPECT_EQ(ToHex(out, 16), ex.cipher);
        // Together with the calls below, each direction runs once with separate buffers and once
        // in place.
        ASSERT_EQ(AesDecryptBlock(out, out, dec), 0);  // in place
        EXPECT_EQ(ToHex(out, 16), ToHex(plain));

        uint8_t block[16];
        std::memcpy(block, plain.data(), 16);
        ASSERT_EQ(AesEncryptBlock(block, block, enc), 0);  // in place
        EXPECT_EQ(ToHex(block, 16), ex.cipher);
        ASSERT_EQ(AesDecryptBlock(block, out, dec), 0);
        EXPECT_EQ(ToHex(out, 16), ToHex(plain));
    }
}

TEST_P(AesBlock, RecordWithoutScheduleWritesNothing) {
    AesKeySchedule zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    AesKeySchedule real;
    const std::vector<uint8_t> key(32, 0x42);
    // The bad records start from a real schedule, so the tag is the only thing wrong with them and
    // must be what gets them refused.
    ASSERT_EQ(AesSetEncryptKey(key.data(), 32, real), 0);

    const uint8_t in[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::vector<AesKeySchedule> records = {zero};
    // The valid tags are 160, 192 and 224. These values include their direct neighbours and also
    // multiples of 16 such as 176 and 208, which would stand for 11 and 13 rounds, so a check for
    // divisibility or range alone would fail here.
    for (int tag : {1, 16, 128, 159, 161, 176, 193, 208, 223, 225, 240, 255}) {
        AesKeySchedule bad = real;
        bad.tag = uint8_t(tag);
        records.push_back(bad);
    }
    for (const AesKeySchedule& ks : records) {
        uint8_t out[16];
        // A known fill shows a write to the output even when the call returns an error.
        std::memset(out, 0x77, sizeof out);
        EXPECT_EQ(AesEncryptBlock(in, out, ks), 1) << int(ks.tag);
        EXPECT_EQ(AesDecryptBlock(in, out, ks), 1) << int(ks.tag);
        for (uint8_t b : out) ASSERT_EQ(b, 0x77) << int(ks.tag);
    }
}

TEST_P(AesCbc, RecordWithoutScheduleWritesNothing) {
    AesKeySchedule zero{};
    // 48 bytes serve both calls: encryption takes the first 16 as the IV and the other 32 as two
    // blocks, while decryption reads the same layout from one pointer.
    const std::vector<uint8_t> in(48, 0x42);
    std::vector<uint8_t> out(48, 0x77);
    EXPECT_EQ(AesCbcEncrypt(zero, in.data(), in.data() + 16, out.data(), 2), 1);
    EXPECT_EQ(AesCbcDecrypt(zero, in.data(), out.data(), 2), 1);
    EXPECT_EQ(out, std::vector<uint8_t>(48, 0x77));
}

TEST(AesImpl, OnlyWhatTheProcessorRunsCanBeChosen) {
    // The choice is shared by the whole process, so it is remembered here and put back at the end;
    // the default test below reads it as the starting path.
    const AesImpl start = AesCurrentImpl();
    EXPECT_TRUE(AesImplAvailable(AesImpl::Table));
    EXPECT_TRUE(AesImplAvailable(AesImpl::Ct));
    EXPECT_TRUE(AesImplAvailable(start));
    for (AesImpl impl : kAesImpls) {
        // The return value must match availability in both directions: a path the processor lacks
        // has to be refused, not just ignored.
        EXPECT_EQ(AesUseImpl(impl), AesImplAvailable(impl)) << AesImplName(impl);
        if (AesImplAvailable(impl)) {
            EXPECT_EQ(AesCurrentImpl(), impl);
        }
    }
    ASSERT_TRUE(AesUseImpl(start));
}

// Left to itself the program takes the best constant-time path the processor runs, never the
// table one. TESSARO_TEST_EXPECT_AES_DEFAULT names the path a run expects (the emulated runs set
// it, so that a processor model that lost its AES instructions shows).
TEST(AesImpl, DefaultIsTheBestConstantTimePath) {
    // With that variable set, the current path may be a requested one and says nothing about the
    // default.
    if (std::getenv("TESSARO_AES_IMPL") != nullptr) GTEST_SKIP() << "TESSARO_AES_IMPL is set";
    AesImpl best = AesImpl::Ct;
    // The list runs from least to most preferred and a later match replaces an earlier one, so a
    // processor with both AesNi and Vaes ends on Vaes. Ct remains when none of the three is
    // available.
    for (AesImpl impl : {AesImpl::ArmV8, AesImpl::AesNi, AesImpl::Vaes}) {
        if (AesImplAvailable(impl)) best = impl;
    }
    const AesImpl start = AesCurrentImpl();
    // Wrapping one side in a string_view compares the names as text and not as pointers, and a
    // failure prints readable names.
    EXPECT_EQ(AesImplName(start), std::string_view(AesImplName(best)));
    EXPECT_TRUE(AesImplIsConstantTime(start));
    EXPECT_FALSE(AesImplIsConstantTime(AesImpl::Table));
    if (const char* expected = std::getenv("TESSARO_TEST_EXPECT_AES_DEFAULT")) {
        EXPECT_EQ(AesImplName(start), std::string_view(expected));
    }
}

}  // namespace
}  // namespace tessaro
