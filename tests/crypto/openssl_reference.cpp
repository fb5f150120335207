/*
 * Encrypts and hashes through libcrypto's EVP interface, giving tests expected values that owe
 * nothing to the project's own AES code. The cipher wrappers pick a cipher name, stealing mode and
 * padding and hand over to Run, which does one complete encryption; the digest is computed on its
 * own. A failed encryption or hash throws std::runtime_error, so no half-made value reaches a
 * comparison.
 */
#include "openssl_reference.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <stdexcept>

namespace tessaro::test {
namespace {

Bytes Run(const char* name, bool cs2, bool padding, const Bytes& key, const Bytes* iv,
          const Bytes& in) {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (cipher == nullptr || ctx == nullptr)
        throw std::runtime_error(std::string("no cipher ") + name);
    char mode[] = "CS2";
    // Passed to the init only when cs2 is set. The length 0 makes libcrypto measure the string
    // itself.
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, mode, 0),
                           OSSL_PARAM_construct_end()};
    Bytes out(in.size() + 32);
    int length = 0;
    int finalLength = 0;
    // The chain stops at the first step that fails, and both objects are freed before the throw.
    // The input goes in as one update, which the CTS ciphers require.
    const bool ok =
        EVP_CipherInit_ex2(ctx, cipher, key.data(), iv ? iv->data() : nullptr, 1,
                           cs2 ? params : nullptr) == 1 &&
        EVP_CIPHER_CTX_set_padding(ctx, padding ? 1 : 0) == 1 &&
        EVP_CipherUpdate(ctx, out.data(), &length, in.data(), static_cast<int>(in.size())) == 1 &&
        EVP_CipherFinal_ex(ctx, out.data() + length, &finalLength) == 1;
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    if (!ok) throw std::runtime_error(std::string("OpenSSL failed: ") + name);
    out.resize(static_cast<std::size_t>(length + finalLength));
    return out;
}

}  // namespace

bool OpenSslHasCts() {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC-CTS", nullptr);
    EVP_CIPHER_free(cipher);
    return cipher != nullptr;
}

Bytes OpenSslCbcCs2Encrypt(const Bytes& key, const Bytes& iv, const Bytes& in) {
    return Run("AES-256-CBC-CTS", true, false, key, &iv, in);
}

Bytes OpenSslCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& in) {
    return Run("AES-256-CBC", false, false, key, &iv, in);
}

Bytes OpenSslBlockEncrypt(const Bytes& key, const Bytes& block) {
    return Run("AES-256-ECB", false, false, key, nullptr, block);
}

Bytes OpenSslSha256(std::string_view text) {
    Bytes digest(32);
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

}  // namespace tessaro::test
