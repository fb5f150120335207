// OpenSSL as the reference for every AES implementation on random keys and blocks, ECB and CBC
// in both directions. Linux only: Debian builds no OpenSSL for Windows, where the NIST files are
// the reference.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <vector>

#include "aes.h"
#include "each_aes_impl.h"
#include "rsp_file.h"
#include "test_bytes.h"

namespace tessaro {
namespace {

// Both suites take the AES implementation as their parameter. The base fixture switches to it
// before a test body runs, so the same body is repeated for each one the processor has. A body
// draws random keys and data, gets the expected bytes from the OpenSSL helpers and compares them
// as hex or as whole vectors.
class AesBlockVsOpenSsl : public test::EachAesImpl {};
class AesCbcVsOpenSsl : public test::EachAesImpl {};
TESSARO_FOR_EACH_AES_IMPL(AesBlockVsOpenSsl);
TESSARO_FOR_EACH_AES_IMPL(AesCbcVsOpenSsl);

using test::RandomBytes;
using test::ToHex;

constexpr uint32_t kKeyBytes[] = {16, 24, 32};

// OpenSSL's ECB with padding off, one block at a time, as the reference for random keys and
// blocks in both directions.
std::vector<uint8_t> OpenSslEcb(const std::vector<uint8_t>& key, const uint8_t block[16],
                                bool encrypt) {
    // Sizes other than 16 and 24 fall through to AES-256, which reads 32 key bytes, so callers
    // must pass only the lengths in kKeyBytes.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                                                  : EVP_aes_256_ecb();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<uint8_t> out(32);
    int len = 0;
    EXPECT_EQ(EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0), 1);
    // With padding on, a decrypting update holds back the last block and len would be 0, not 16.
    // With it off, whole blocks come straight out of the update and no final call is needed.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EXPECT_EQ(EVP_CipherUpdate(ctx, out.data(), &len, block, 16), 1);
    EXPECT_EQ(len, 16);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(16);
    return out;
}

TEST_P(AesBlockVsOpenSsl, MatchesForRandomKeysAndBlocks) {
    // The fixed seed starts each implementation from the same generator state, so a failure can be
    // repeated.
    std::mt19937 rng(3);
    for (uint32_t bytes : kKeyBytes) {
        for (int round = 0; round < 100; ++round) {
            const std::vector<uint8_t> key = RandomBytes(rng, bytes);
            const std::vector<uint8_t> block = RandomBytes(rng, 16);
            AesKeySchedule enc, dec;
            ASSERT_EQ(AesSetEncryptKey(key.data(), bytes, enc), 0);
            ASSERT_EQ(AesSetDecryptKey(key.data(), bytes, dec), 0);
            uint8_t out[16];
            ASSERT_EQ(AesEncryptBlock(block.data(), out, enc), 0);
            ASSERT_EQ(ToHex(out, 16), ToHex(OpenSslEcb(key, block.data(), true)))
                << bytes << " key " << ToHex(key);
            // Decrypts the random block itself, not the ciphertext just made, so two errors that
            // cancel out in a round trip would still show.
            ASSERT_EQ(AesDecryptBlock(block.data(), out, dec), 0);
            ASSERT_EQ(ToHex(out, 16), ToHex(OpenSslEcb(key, block.data(), false)))
                << bytes << " key " << ToHex(key);
        }
    }
}

// The whole message goes through one update, so OpenSSL does the chaining from iv onwards.
std::vector<uint8_t> OpenSslCbc(const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv,
                                const std::vector<uint8_t>& in, bool encrypt) {
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                                                  : EVP_aes_256_cbc();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The extra 16 bytes keep the buffer non-empty for zero blocks; the resize to len then trims
    // the result to the input's length.
    std::vector<uint8_t> out(in.size() + 16);
    int len = 0;
    EXPECT_EQ(EVP_CipherInit_ex(ctx, cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0), 1);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EXPECT_EQ(EVP_CipherUpdate(ctx, out.data(), &len, in.data(), int(in.size())), 1);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(std::size_t(len));
    return out;
}

// Enough blocks to run every width (one, eight and sixteen at a time) and every remainder, in
// place and not.
TEST_P(AesCbcVsOpenSsl, MatchesForEveryBlockCountUpTo40) {
    std::mt19937 rng(4);
    for (uint32_t bytes : kKeyBytes) {
        const std::vector<uint8_t> key = RandomBytes(rng, bytes);
        AesKeySchedule enc, dec;
        ASSERT_EQ(AesSetEncryptKey(key.data(), bytes, enc), 0);
        ASSERT_EQ(AesSetDecryptKey(key.data(), bytes, dec), 0);
        for (std::size_t blocks = 0; blocks <= 40; ++blocks) {
            SCOPED_TRACE(testing::Message() << bytes << "-byte key, " << blocks << " blocks");
            const std::vector<uint8_t> iv = RandomBytes(rng, 16);
            const std::vector<uint8_t> plain = RandomBytes(rng, 16 * blocks);
            const std::vector<uint8_t> cipher = OpenSslCbc(key, iv, plain, true);

            // The spare 16 bytes are a guard: with 3 blocks the buffer has 64 bytes, and byte 48
            // must still be 0xEE after the call.
            std::vector<uint8_t> out(plain.size() + 16, 0xEE);
            ASSERT_EQ(AesCbcEncrypt(enc, iv.data(), plain.data(), out.data(), blocks), 0);
            EXPECT_EQ(ToHex(out.data(), plain.size()), ToHex(cipher));
            EXPECT_EQ(out[plain.size()], 0xEE);
            std::vector<uint8_t> inPlace = plain;
            ASSERT_EQ(AesCbcEncrypt(enc, iv.data(), inPlace.data(), inPlace.data(), blocks), 0);
            EXPECT_EQ(inPlace, cipher);

            // AesCbcDecrypt has no IV parameter: it takes the IV from the first 16 input bytes and
            // the ciphertext after it. Two blocks make 48 bytes, with ciphertext at 16 and 32.
            std::vector<uint8_t> chained = iv;
            chained.insert(chained.end(), cipher.begin(), cipher.end());
            // The buffer still holds the ciphertext from the encryption check, so it is refilled
            // before it is used again.
            std::fill(out.begin(), out.end(), 0xEE);
            ASSERT_EQ(AesCbcDecrypt(dec, chained.data(), out.data(), blocks), 0);
            EXPECT_EQ(ToHex(out.data(), plain.size()), ToHex(plain));
            EXPECT_EQ(out[plain.size()], 0xEE);
            // In place, each plaintext block lands 16 bytes before its own ciphertext, on the
            // block it is chained with, so that one must be read before the write. This call
            // destroys its input and therefore comes last.
            ASSERT_EQ(AesCbcDecrypt(dec, chained.data(), chained.data(), blocks), 0);
            EXPECT_EQ(ToHex(chained.data(), plain.size()), ToHex(plain));
            // The last ciphertext block is never overwritten.
            EXPECT_EQ(ToHex(chained.data() + plain.size(), 16),
                      ToHex(blocks == 0 ? iv.data() : cipher.data() + plain.size() - 16, 16));
        }
    }
}

}  // namespace
}  // namespace tessaro
