// The sealed format pinned by data: every row of data/password_cipher.vec (made once with
// OpenSSL, see its header) is opened and sealed again through every AES implementation the
// processor runs. Nothing here needs OpenSSL, so files sealed today keep opening on a machine
// whose OpenSSL has no cipher stealing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "each_aes_impl.h"
#include "password_cipher.h"
#include "rsp_file.h"

namespace tessaro {
namespace {

using test::FromHex;
using test::RspRecord;
using test::ToHex;

class PasswordCipherVectors : public test::EachAesImpl {};
TESSARO_FOR_EACH_AES_IMPL(PasswordCipherVectors);

std::vector<RspRecord> ReadVectors() {
    std::vector<RspRecord> records;
    EXPECT_TRUE(test::ReadRspFile(TESSARO_CRYPTO_DATA_DIR "/password_cipher.vec", records));
    return records;
}

TEST_P(PasswordCipherVectors, OpenAndSealEveryRow) {
    int cipherRows = 0, passwordRows = 0;
    for (const RspRecord& r : ReadVectors()) {
        SCOPED_TRACE(testing::Message() << "password_cipher.vec line " << r.line);
        const std::vector<uint8_t> key = FromHex(r.Get("Key"));
        const std::vector<uint8_t> iv = FromHex(r.Get("IV"));
        const std::vector<uint8_t> in = FromHex(r.Get("In"));
        const std::vector<uint8_t> out = FromHex(r.Get("Out"));
        ASSERT_EQ(key.size(), 32u);
        ASSERT_EQ(iv.size(), 16u);
        ASSERT_EQ(out.size(), in.size() + 16);

        AesKeySchedule enc, dec;
        ASSERT_EQ(AesSetEncryptKey(key.data(), 32, enc), 0);
        ASSERT_EQ(AesSetDecryptKey(key.data(), 32, dec), 0);
        std::vector<uint8_t> sealed(out.size());
        std::size_t length = 0;
        ASSERT_EQ(EncryptCtsWithIv(enc, iv.data(), in, sealed, length), 0);
        EXPECT_EQ(ToHex(sealed), ToHex(out));
        std::vector<uint8_t> opened(in.size());
        ASSERT_EQ(DecryptCts(dec, out, opened, length), 0);
        EXPECT_EQ(ToHex(opened), ToHex(in));

        if (r.section == "password") {
            const std::vector<uint8_t> password = FromHex(r.Get("Password"));
            const std::string narrow(password.begin(), password.end());
            std::vector<uint8_t> buffer = out;  // opened in place, as a mount does
            ASSERT_TRUE(DecryptWithPassword(buffer, buffer, length, narrow));
            ASSERT_EQ(length, in.size());
            buffer.resize(length);
            EXPECT_EQ(ToHex(buffer), ToHex(in));
            ++passwordRows;
        } else {
            ASSERT_EQ(r.section, "cipher");
            std::vector<uint8_t> buffer = out;
            ASSERT_EQ(DecryptCts(dec, buffer, buffer, length), 0);
            buffer.resize(length);
            EXPECT_EQ(ToHex(buffer), ToHex(in)) << "in place";
            ++cipherRows;
        }
    }
    EXPECT_EQ(cipherRows, 15);
    EXPECT_EQ(passwordRows, 5);
}

}  // namespace
}  // namespace tessaro
