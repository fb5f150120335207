// AES-128, AES-192 and AES-256 against every NIST CAVP (AESVS) ECB and CBC vector: the
// known-answer files (GFSbox, KeySbox, VarKey, VarTxt) and the multi-block message files, encrypt
// and decrypt, through every AES implementation the processor runs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "aes.h"
#include "each_aes_impl.h"
#include "rsp_file.h"

namespace tessaro {
namespace {

using test::AesImplScope;
using test::FromHex;
using test::ReadRspFile;
using test::RspRecord;
using test::ToHex;
using test::VectorPath;

struct CipherFile {
    const char* name;
    int perSection;  // records in [ENCRYPT] and again in [DECRYPT]
};

// GoogleTest finds this overload through the type's namespace and prints the file name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const CipherFile& file, std::ostream* os) {
    *os << file.name;
}

class AesVectors : public testing::TestWithParam<std::tuple<AesImpl, CipherFile>> {
protected:
    // A skip raised in SetUp keeps the test body from running, which one raised in a constructor
    // would not do as directly.
    void SetUp() override { test::EnterOrSkip(scope_, std::get<0>(GetParam())); }

private:
    // As a member it lives as long as the fixture, so it spans the whole test body.
    AesImplScope scope_;
};

// Every block of a record goes through the block operation on its own, as ECB does.
std::vector<uint8_t> RunBlocks(const std::vector<uint8_t>& in, const AesKeySchedule& ks,
                               bool encrypt) {
    std::vector<uint8_t> out(in.size());
    // The length must be a multiple of 16, or the last step would run past both buffers; Match
    // asserts this before calling.
    for (std::size_t i = 0; i < in.size(); i += 16) {
        const int rc =
            encrypt ? AesEncryptBlock(&in[i], &out[i], ks) : AesDecryptBlock(&in[i], &out[i], ks);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(rc, 0);
    }
    return out;
}

// CBC over the whole record, out of place and in place (the plaintext overwriting the IV and
// ciphertext from the front).
std::vector<uint8_t> RunCbc(const std::vector<uint8_t>& iv, const std::vector<uint8_t>& in,
                            const AesKeySchedule& ks, bool encrypt) {
    const std::size_t blocks = in.size() / 16;
    std::vector<uint8_t> out(in.size());
    if (encrypt) {
        EXPECT_EQ(AesCbcEncrypt(ks, iv.data(), in.data(), out.data(), blocks), 0);
        std::vector<uint8_t> inPlace = in;
        EXPECT_EQ(AesCbcEncrypt(ks, iv.data(), inPlace.data(), inPlace.data(), blocks), 0);
        EXPECT_EQ(inPlace, out) << "in place";
        return out;
    }
    // Decryption takes the IV and the ciphertext as one buffer, so the 16 bytes before each block
    // are the value it is chained with.
    std::vector<uint8_t> chained = iv;
    chained.insert(chained.end(), in.begin(), in.end());
    EXPECT_EQ(AesCbcDecrypt(ks, chained.data(), out.data(), blocks), 0);
    // Plaintext block i lands on the chaining value of block i, 16 bytes before its ciphertext.
    // Block 1, for example, overwrites ciphertext block 0, which must have been read by then.
    EXPECT_EQ(AesCbcDecrypt(ks, chained.data(), chained.data(), blocks), 0);
    // The output is one block shorter than the buffer: three blocks leave 48 bytes of plaintext,
    // followed by the last ciphertext block, which is cut off here.
    chained.resize(in.size());
    EXPECT_EQ(chained, out) << "in place";
    return out;
}

TEST_P(AesVectors, Match) {
    const CipherFile& file = std::get<1>(GetParam());
    const std::string name = file.name;
    const bool cbc = name.rfind("CBC", 0) == 0;
    std::vector<RspRecord> records;
    // The first three letters of the name also pick the folder: ECBGFSbox128.rsp is read from
    // ciphers/AES/ECB/.
    ASSERT_TRUE(ReadRspFile(VectorPath("ciphers/AES/" + name.substr(0, 3) + "/" + name), records))
        << "cannot read " << file.name;

    int encrypted = 0, decrypted = 0;
    for (const RspRecord& r : records) {
        // A record without a key holds no vector and counts towards neither total.
        if (!r.Has("KEY")) continue;
        const std::vector<uint8_t> key = FromHex(r.Get("KEY"));
        const std::vector<uint8_t> plain = FromHex(r.Get("PLAINTEXT"));
        const std::vector<uint8_t> cipher = FromHex(r.Get("CIPHERTEXT"));
        ASSERT_EQ(plain.size(), cipher.size()) << file.name << " line " << r.line;
        // An empty record would compare equal without testing anything, and a partial block would
        // make the helpers read past the end.
        ASSERT_TRUE(!plain.empty() && plain.size() % 16 == 0) << file.name << " line " << r.line;

        const std::vector<uint8_t> iv = cbc ? FromHex(r.Get("IV")) : std::vector<uint8_t>();
        ASSERT_EQ(iv.size(), cbc ? 16u : 0u) << file.name << " line " << r.line;
        AesKeySchedule ks{};
        if (r.section == "ENCRYPT") {
            ASSERT_EQ(AesSetEncryptKey(key.data(), uint32_t(key.size()), ks), 0);
            const auto out = cbc ? RunCbc(iv, plain, ks, true) : RunBlocks(plain, ks, true);
            EXPECT_EQ(ToHex(out), ToHex(cipher)) << file.name << " line " << r.line;
            ++encrypted;
        } else if (r.section == "DECRYPT") {
            ASSERT_EQ(AesSetDecryptKey(key.data(), uint32_t(key.size()), ks), 0);
            const auto out = cbc ? RunCbc(iv, cipher, ks, false) : RunBlocks(cipher, ks, false);
            EXPECT_EQ(ToHex(out), ToHex(plain)) << file.name << " line " << r.line;
            ++decrypted;
        } else {
            ADD_FAILURE() << file.name << " line " << r.line
                          << ": record outside [ENCRYPT]/[DECRYPT]";
        }
    }
    // Without these totals, a truncated file or a parser that drops records would pass with few
    // comparisons or none.
    EXPECT_EQ(encrypted, file.perSection) << file.name;
    EXPECT_EQ(decrypted, file.perSection) << file.name;
}

// The same counts for ECB and CBC.
const auto kFiles =
    testing::Values(CipherFile{"ECBGFSbox128.rsp", 7}, CipherFile{"ECBGFSbox192.rsp", 6},
                    CipherFile{"ECBGFSbox256.rsp", 5}, CipherFile{"ECBKeySbox128.rsp", 21},
                    CipherFile{"ECBKeySbox192.rsp", 24}, CipherFile{"ECBKeySbox256.rsp", 16},
                    CipherFile{"ECBVarKey128.rsp", 128}, CipherFile{"ECBVarKey192.rsp", 192},
                    CipherFile{"ECBVarKey256.rsp", 256}, CipherFile{"ECBVarTxt128.rsp", 128},
                    CipherFile{"ECBVarTxt192.rsp", 128}, CipherFile{"ECBVarTxt256.rsp", 128},
                    CipherFile{"ECBMMT128.rsp", 10}, CipherFile{"ECBMMT192.rsp", 10},
                    CipherFile{"ECBMMT256.rsp", 10}, CipherFile{"CBCGFSbox128.rsp", 7},
                    CipherFile{"CBCGFSbox192.rsp", 6}, CipherFile{"CBCGFSbox256.rsp", 5},
                    CipherFile{"CBCKeySbox128.rsp", 21}, CipherFile{"CBCKeySbox192.rsp", 24},
                    CipherFile{"CBCKeySbox256.rsp", 16}, CipherFile{"CBCVarKey128.rsp", 128},
                    CipherFile{"CBCVarKey192.rsp", 192}, CipherFile{"CBCVarKey256.rsp", 256},
                    CipherFile{"CBCVarTxt128.rsp", 128}, CipherFile{"CBCVarTxt192.rsp", 128},
                    CipherFile{"CBCVarTxt256.rsp", 128}, CipherFile{"CBCMMT128.rsp", 10},
                    CipherFile{"CBCMMT192.rsp", 10}, CipherFile{"CBCMMT256.rsp", 10});

// Every implementation is paired with every file, so a failure names both.
INSTANTIATE_TEST_SUITE_P(Nist, AesVectors, testing::Combine(test::kAllAesImpls, kFiles),
                         [](const testing::TestParamInfo<std::tuple<AesImpl, CipherFile>>& info) {
                             std::string name = std::get<1>(info.param).name;
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut at the dot. The implementation's name in front
                             // keeps the names unique across the pairs.
                             return std::string(AesImplName(std::get<0>(info.param))) + "_" +
                                    name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace tessaro
