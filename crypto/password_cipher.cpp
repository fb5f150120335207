#include "password_cipher.h"

#include <cstring>
#include <string>

#include "os_random.h"
#include "secure_wipe.h"
#include "sha2.h"

namespace tessaro {
namespace {

constexpr std::size_t kBlock = 16;

void XorInto(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) dst[i] ^= src[i];
}

// Under one block: the IV's first n bytes stay in the clear and the one encrypted block covers
// the rest of the IV and the IV-masked plaintext, so the output is still exactly n + 16 bytes.
void EncryptShort(const AesKeySchedule& ks, const std::uint8_t* iv, const std::uint8_t* in,
                  std::size_t n, std::uint8_t* out) {
    std::uint8_t work[2 * kBlock];
    std::memcpy(work, iv, kBlock);
    if (n != 0) std::memcpy(work + kBlock, in, n);
    XorInto(work + kBlock, iv, n);
    AesEncryptBlock(work + n, work + n, ks);
    std::memcpy(out, work, n + kBlock);
    SecureWipe(work, sizeof work);
}

void DecryptShort(const AesKeySchedule& ks, const std::uint8_t* in, std::size_t n,
                  std::uint8_t* out) {
    std::uint8_t work[2 * kBlock];
    std::memcpy(work, in, n);
    AesDecryptBlock(work + n - kBlock, work + n - kBlock, ks);
    const std::size_t plain = n - kBlock;
    XorInto(work, work + kBlock, plain);
    if (plain != 0) std::memcpy(out, work, plain);
    SecureWipe(work, sizeof work);
}

// CBC, with the last partial block (d bytes) stolen from the ciphertext before it: the full
// block written last-but-one is E((P* ^ Cm[0..d)) || Cm[d..16)), followed by Cm[0..d).
void EncryptLong(const AesKeySchedule& ks, const std::uint8_t* iv, const std::uint8_t* in,
                 std::size_t n, std::uint8_t* out) {
    std::uint8_t chain[kBlock];
    std::uint8_t block[kBlock];
    std::memcpy(out, iv, kBlock);
    std::memcpy(chain, iv, kBlock);
    std::size_t pos = 0;  // start of the current plaintext block
    for (;;) {
        std::memcpy(block, in + pos, kBlock);
        XorInto(block, chain, kBlock);
        AesEncryptBlock(block, block, ks);
        const std::size_t rest = n - pos - kBlock;
        std::uint8_t* dst = out + kBlock + pos;
        if (rest >= kBlock) {
            std::memcpy(dst, block, kBlock);
            std::memcpy(chain, block, kBlock);
            pos += kBlock;
            continue;
        }
        if (rest == 0) {
            std::memcpy(dst, block, kBlock);
            break;
        }
        std::memcpy(chain, block, kBlock);  // chain now holds Cm
        XorInto(block, in + pos + kBlock, rest);
        AesEncryptBlock(block, block, ks);
        std::memcpy(dst, block, kBlock);
        std::memcpy(dst + kBlock, chain, rest);
        break;
    }
    SecureWipe(chain, sizeof chain);
    SecureWipe(block, sizeof block);
}

void DecryptLong(const AesKeySchedule& ks, const std::uint8_t* in, std::size_t n,
                 std::uint8_t* out) {
    std::uint8_t x[kBlock];
    std::uint8_t rebuilt[kBlock];
    std::size_t cur = kBlock;  // offset of the current ciphertext block; the previous is cur - 16
    for (;;) {
        const std::uint8_t* prev = in + cur - kBlock;
        std::uint8_t* dst = out + cur - kBlock;
        const std::size_t rest = n - cur - kBlock;
        AesDecryptBlock(in + cur, x, ks);
        if (rest >= kBlock || rest == 0) {
            XorInto(x, prev, kBlock);
            std::memcpy(dst, x, kBlock);
            if (rest == 0) break;
            cur += kBlock;
            continue;
        }
        // x = (P* ^ Cm[0..d)) || Cm[d..16), and the d bytes after this block are Cm[0..d).
        const std::uint8_t* stolen = in + cur + kBlock;
        std::memcpy(rebuilt, stolen, rest);
        std::memcpy(rebuilt + rest, x + rest, kBlock - rest);
        XorInto(x, stolen, rest);
        std::memcpy(dst + kBlock, x, rest);
        AesDecryptBlock(rebuilt, rebuilt, ks);
        XorInto(rebuilt, prev, kBlock);
        std::memcpy(dst, rebuilt, kBlock);
        break;
    }
    SecureWipe(x, sizeof x);
    SecureWipe(rebuilt, sizeof rebuilt);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 32-byte key of a narrow password, through the hex text of its SHA-256 digest.
void PasswordKey(std::string_view password, std::uint8_t key[kPasswordKeySize]) {
    std::string hex = Sha2HexDigest(password, 256);
    HexToKey(hex, key);
    SecureWipe(hex);
}

}  // namespace

void FillRandomIv(std::uint8_t iv[kIvSize]) {
    FillOsRandom(std::span<std::uint8_t>(iv, kIvSize));
}

int EncryptCtsWithIv(const AesKeySchedule& ks, const std::uint8_t iv[kIvSize],
                     std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                     std::size_t& outLength) {
    outLength = 0;
    const std::size_t n = in.size();
    if (out.size() < n + kSealOverhead) return 1;
    if (n < kBlock) {
        EncryptShort(ks, iv, in.data(), n, out.data());
    } else {
        EncryptLong(ks, iv, in.data(), n, out.data());
    }
    outLength = n + kSealOverhead;
    return 0;
}

int EncryptCts(const AesKeySchedule& ks, std::span<const std::uint8_t> in,
               std::span<std::uint8_t> out, std::size_t& outLength) {
    std::uint8_t iv[kIvSize];
    FillRandomIv(iv);
    const int result = EncryptCtsWithIv(ks, iv, in, out, outLength);
    SecureWipe(iv, sizeof iv);
    return result;
}

int DecryptCts(const AesKeySchedule& ks, std::span<const std::uint8_t> in,
               std::span<std::uint8_t> out, std::size_t& outLength) {
    outLength = 0;
    const std::size_t n = in.size();
    if (n < kSealOverhead || out.size() < n - kSealOverhead) return 1;
    if (n < 2 * kBlock) {
        DecryptShort(ks, in.data(), n, out.data());
    } else {
        DecryptLong(ks, in.data(), n, out.data());
    }
    outLength = n - kSealOverhead;
    return 0;
}

int HexToKey(std::string_view text, std::uint8_t key[kPasswordKeySize]) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 2 * kPasswordKeySize; ++i) {
        const int digit = i < text.size() ? HexDigit(text[i]) : -1;
        if (digit < 0) return 0;
        value = value * 16 + static_cast<std::uint32_t>(digit);
        if (i % 2 == 1) key[i / 2] = static_cast<std::uint8_t>(value);
    }
    return static_cast<int>(kPasswordKeySize);
}

bool EncryptWithPassword(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                         std::size_t& outLength, std::string_view password) {
    std::uint8_t key[kPasswordKeySize];
    AesKeySchedule ks;
    PasswordKey(password, key);
    AesSetEncryptKey(key, kPasswordKeySize, ks);
    const int result = EncryptCts(ks, in, out, outLength);
    SecureWipe(key, sizeof key);
    SecureWipe(&ks, sizeof ks);
    return result == 0;
}

bool DecryptWithPassword(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                         std::size_t& outLength, std::string_view password) {
    std::uint8_t key[kPasswordKeySize];
    AesKeySchedule ks;
    PasswordKey(password, key);
    AesSetDecryptKey(key, kPasswordKeySize, ks);
    const int result = DecryptCts(ks, in, out, outLength);
    SecureWipe(key, sizeof key);
    SecureWipe(&ks, sizeof ks);
    return result == 0;
}

}  // namespace tessaro
