// AES-128, AES-192 and AES-256 against every NIST CAVP (AESVS) ECB vector: the known-answer files
// (GFSbox, KeySbox, VarKey, VarTxt) and the multi-block message files, encrypt and decrypt.
#include <gtest/gtest.h>

#include <ostream>

#include "aes.h"
#include "rsp_file.h"

namespace tessaro {
namespace {

using test::FromHex;
using test::ReadRspFile;
using test::RspRecord;
using test::ToHex;
using test::VectorPath;

struct CipherFile {
    const char* name;
    int perSection;  // records in [ENCRYPT] and again in [DECRYPT]
};

void PrintTo(const CipherFile& file, std::ostream* os) {
    *os << file.name;
}

class AesEcbVectors : public testing::TestWithParam<CipherFile> {};

// Every block of a record goes through the block operation on its own, as ECB does.
std::vector<uint8_t> RunBlocks(const std::vector<uint8_t>& in, const AesKeySchedule& ks,
                               bool encrypt) {
    std::vector<uint8_t> out(in.size());
    for (std::size_t i = 0; i < in.size(); i += 16) {
        const int rc =
            encrypt ? AesEncryptBlock(&in[i], &out[i], ks) : AesDecryptBlock(&in[i], &out[i], ks);
        EXPECT_EQ(rc, 0);
    }
    return out;
}

TEST_P(AesEcbVectors, BlocksMatch) {
    const CipherFile& file = GetParam();
    std::vector<RspRecord> records;
    ASSERT_TRUE(ReadRspFile(VectorPath(std::string("ciphers/AES/ECB/") + file.name), records))
        << "cannot read " << file.name;

    int encrypted = 0, decrypted = 0;
    for (const RspRecord& r : records) {
        if (!r.Has("KEY")) continue;
        const std::vector<uint8_t> key = FromHex(r.Get("KEY"));
        const std::vector<uint8_t> plain = FromHex(r.Get("PLAINTEXT"));
        const std::vector<uint8_t> cipher = FromHex(r.Get("CIPHERTEXT"));
        ASSERT_EQ(plain.size(), cipher.size()) << file.name << " line " << r.line;
        ASSERT_TRUE(!plain.empty() && plain.size() % 16 == 0) << file.name << " line " << r.line;

        AesKeySchedule ks{};
        if (r.section == "ENCRYPT") {
            ASSERT_EQ(AesSetEncryptKey(key.data(), uint32_t(key.size()), ks), 0);
            EXPECT_EQ(ToHex(RunBlocks(plain, ks, true)), ToHex(cipher))
                << file.name << " line " << r.line;
            ++encrypted;
        } else if (r.section == "DECRYPT") {
            ASSERT_EQ(AesSetDecryptKey(key.data(), uint32_t(key.size()), ks), 0);
            EXPECT_EQ(ToHex(RunBlocks(cipher, ks, false)), ToHex(plain))
                << file.name << " line " << r.line;
            ++decrypted;
        } else {
            ADD_FAILURE() << file.name << " line " << r.line
                          << ": record outside [ENCRYPT]/[DECRYPT]";
        }
    }
    EXPECT_EQ(encrypted, file.perSection) << file.name;
    EXPECT_EQ(decrypted, file.perSection) << file.name;
}

INSTANTIATE_TEST_SUITE_P(
    Nist, AesEcbVectors,
    testing::Values(CipherFile{"ECBGFSbox128.rsp", 7}, CipherFile{"ECBGFSbox192.rsp", 6},
                    CipherFile{"ECBGFSbox256.rsp", 5}, CipherFile{"ECBKeySbox128.rsp", 21},
                    CipherFile{"ECBKeySbox192.rsp", 24}, CipherFile{"ECBKeySbox256.rsp", 16},
                    CipherFile{"ECBVarKey128.rsp", 128}, CipherFile{"ECBVarKey192.rsp", 192},
                    CipherFile{"ECBVarKey256.rsp", 256}, CipherFile{"ECBVarTxt128.rsp", 128},
                    CipherFile{"ECBVarTxt192.rsp", 128}, CipherFile{"ECBVarTxt256.rsp", 128},
                    CipherFile{"ECBMMT128.rsp", 10}, CipherFile{"ECBMMT192.rsp", 10},
                    CipherFile{"ECBMMT256.rsp", 10}),
    [](const testing::TestParamInfo<CipherFile>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace tessaro
