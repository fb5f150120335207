#include "password_cipher.h"

#include <algorithm>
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
int EncryptShort(const AesKeySchedule& ks, const std::uint8_t* iv, const std::uint8_t* in,
                 std::size_t n, std::uint8_t* out) {
    std::uint8_t work[2 * kBlock];
    std::memcpy(work, iv, kBlock);
    if (n != 0) std::memcpy(work + kBlock, in, n);
    XorInto(work + kBlock, iv, n);
    const int result = AesEncryptBlock(work + n, work + n, ks);
    if (result == 0) std::memcpy(out, work, n + kBlock);
    SecureWipe(work, sizeof work);
    return result;
}

// Works on a copy, so `out` may be `in`.
int DecryptShort(const AesKeySchedule& ks, const std::uint8_t* in, std::size_t n,
                 std::uint8_t* out) {
    std::uint8_t work[2 * kBlock];
    std::memcpy(work, in, n);
    const int result = AesDecryptBlock(work + n - kBlock, work + n - kBlock, ks);
    const std::size_t plain = n - kBlock;
    XorInto(work, work + kBlock, plain);
    if (result == 0 && plain != 0) std::memcpy(out, work, plain);
    SecureWipe(work, sizeof work);
    return result;
}

// CBC over the m whole blocks, with the last partial block (d bytes) stolen from the ciphertext
// before it: the full block written last-but-one is E((P* ^ Cm[0..d)) || Cm[d..16)), followed by
// Cm[0..d).
int EncryptLong(const AesKeySchedule& ks, const std::uint8_t* iv, const std::uint8_t* in,
                std::size_t n, std::uint8_t* out) {
    const std::size_t m = n / kBlock, d = n % kBlock;
    std::memcpy(out, iv, kBlock);
    std::uint8_t* body = out + kBlock;
    if (d == 0) return AesCbcEncrypt(ks, iv, in, body, m);

    int result = AesCbcEncrypt(ks, iv, in, body, m - 1);
    const std::uint8_t* chain = m == 1 ? iv : body + kBlock * (m - 2);
    std::uint8_t last[kBlock];  // Cm, then the block that takes its place
    std::uint8_t stolen[kBlock];
    result |= AesCbcEncrypt(ks, chain, in + kBlock * (m - 1), last, 1);
    std::memcpy(stolen, last, d);
    XorInto(last, in + kBlock * m, d);
    result |= AesEncryptBlock(last, last, ks);
    std::memcpy(body + kBlock * (m - 1), last, kBlock);
    std::memcpy(body + kBlock * m, stolen, d);
    SecureWipe(last, sizeof last);
    SecureWipe(stolen, sizeof stolen);
    return result;
}

// The whole blocks go through the multi-block CBC decryption; the stolen tail is rebuilt from
// copies, so every byte is read before the plaintext can overwrite it when `out` is `in`.
int DecryptLong(const AesKeySchedule& ks, const std::uint8_t* in, std::size_t n,
                std::uint8_t* out) {
    const std::size_t m = (n - kBlock) / kBlock, d = (n - kBlock) % kBlock;
    if (d == 0) return AesCbcDecrypt(ks, in, out, m);

    int result = AesCbcDecrypt(ks, in, out, m - 1);
    // pair = C(m-1) || the rebuilt Cm; x = (P* ^ Cm[0..d)) || Cm[d..16), and the d bytes after
    // the stolen block are Cm[0..d).
    std::uint8_t pair[2 * kBlock];
    std::uint8_t x[kBlock];
    const std::uint8_t* stolenBlock = in + kBlock * m;
    const std::uint8_t* tail = stolenBlock + kBlock;
    std::memcpy(pair, stolenBlock - kBlock, kBlock);
    result |= AesDecryptBlock(stolenBlock, x, ks);
    std::memcpy(pair + kBlock, tail, d);
    std::memcpy(pair + kBlock + d, x + d, kBlock - d);
    XorInto(x, tail, d);
    result |= AesCbcDecrypt(ks, pair, pair, 1);
    std::memcpy(out + kBlock * (m - 1), pair, kBlock);
    std::memcpy(out + kBlock * m, x, d);
    SecureWipe(pair, sizeof pair);
    SecureWipe(x, sizeof x);
    return result;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 32-byte key of a narrow password, through the hex text of its SHA-256 digest.
bool PasswordKey(std::string_view password, std::uint8_t key[kPasswordKeySize]) {
    std::string hex = Sha2HexDigest(password, 256);
    const bool made = HexToKey(hex, key) == static_cast<int>(kPasswordKeySize);
    SecureWipe(hex);
    return made;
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
    if (!AesScheduleIsSet(ks) || out.size() < n + kSealOverhead) return 1;
    const int result = n < kBlock ? EncryptShort(ks, iv, in.data(), n, out.data())
                                  : EncryptLong(ks, iv, in.data(), n, out.data());
    if (result != 0) return result;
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
    if (!AesScheduleIsSet(ks) || n < kSealOverhead || out.size() < n - kSealOverhead) return 1;
    const int result = n < 2 * kBlock ? DecryptShort(ks, in.data(), n, out.data())
                                      : DecryptLong(ks, in.data(), n, out.data());
    if (result != 0) return result;
    outLength = n - kSealOverhead;
    return 0;
}

// The mirror of opening in pieces: all whole blocks but the last are encrypted piece by piece, each
// chained on the ciphertext block before it; the last whole block and any partial one are sealed
// on their own with that block as IV, which makes the same stolen tail. A plaintext under one
// block has the short layout and is sealed whole.
int EncryptCtsWithIvInPieces(const AesKeySchedule& ks, const std::uint8_t iv[kIvSize],
                             std::uint64_t plainLength, std::span<std::uint8_t> work,
                             const PieceReader& read, std::span<std::uint8_t> out,
                             std::size_t& outLength) {
    outLength = 0;
    if (!AesScheduleIsSet(ks) || work.size() < 3 * kBlock || out.size() < kSealOverhead ||
        out.size() - kSealOverhead < plainLength)
        return 1;
    const std::uint64_t streamed = plainLength < kBlock ? 0 : plainLength / kBlock - 1;  // blocks
    const std::size_t perPiece = work.size() / kBlock;
    std::uint8_t* body = out.data() + kBlock;
    const std::uint8_t* chain = iv;
    for (std::uint64_t done = 0; done < streamed;) {
        const auto blocks =
            static_cast<std::size_t>(std::min<std::uint64_t>(perPiece, streamed - done));
        if (!read(kBlock * done, work.first(kBlock * blocks))) return 2;
        std::uint8_t* piece = body + kBlock * done;
        if (AesCbcEncrypt(ks, chain, work.data(), piece, blocks) != 0) return 1;
        chain = piece + kBlock * (blocks - 1);
        done += blocks;
    }
    const auto rest = static_cast<std::size_t>(plainLength - kBlock * streamed);  // under 32 bytes
    if (!read(kBlock * streamed, work.first(rest))) return 2;
    std::uint8_t tail[3 * kBlock];  // the chaining block again, then the sealed rest
    std::size_t tailLength = 0;
    const int result = EncryptCtsWithIv(ks, chain, work.first(rest), tail, tailLength);
    if (result == 0) {
        if (plainLength < kBlock) {
            std::memcpy(out.data(), tail, tailLength);  // the short layout, whole
        } else {
            std::memcpy(out.data(), iv, kBlock);
            std::memcpy(body + kBlock * streamed, tail + kBlock, tailLength - kBlock);
        }
        outLength = static_cast<std::size_t>(plainLength) + kSealOverhead;
    }
    SecureWipe(tail, sizeof tail);
    return result;
}

// All whole blocks but the last go through in pieces, each chained on the ciphertext block before
// it, which the in-place decryption leaves just past the piece's plaintext. What remains (the last
// whole block and any partial one, or a short buffer whole) is a sealed buffer in its own right
// with that block as its IV, so DecryptCts opens it with the stealing rebuilt as usual.
int DecryptCtsInPieces(const AesKeySchedule& ks, std::uint64_t sealedLength,
                       std::span<std::uint8_t> work, const PieceReader& read,
                       const PlainSink& take) {
    if (!AesScheduleIsSet(ks) || sealedLength < kSealOverhead || work.size() < 3 * kBlock) return 1;
    const std::uint64_t plain = sealedLength - kSealOverhead;
    const std::uint64_t streamed = plain < kBlock ? 0 : plain / kBlock - 1;  // blocks
    const std::size_t perPiece = (work.size() - kBlock) / kBlock;
    std::uint8_t* w = work.data();
    if (!read(0, work.first(kBlock))) return 2;
    for (std::uint64_t done = 0; done < streamed;) {
        const auto blocks =
            static_cast<std::size_t>(std::min<std::uint64_t>(perPiece, streamed - done));
        if (!read(kBlock * (done + 1), work.subspan(kBlock, kBlock * blocks))) return 2;
        if (AesCbcDecrypt(ks, w, w, blocks) != 0) return 1;
        take(work.first(kBlock * blocks));
        std::memmove(w, w + kBlock * blocks, kBlock);
        done += blocks;
    }
    const auto rest = static_cast<std::size_t>(plain - kBlock * streamed);  // under 32 bytes
    if (!read(kBlock * (streamed + 1), work.subspan(kBlock, rest))) return 2;
    std::size_t length = 0;
    if (DecryptCts(ks, work.first(kBlock + rest), work, length) != 0) return 1;
    take(work.first(length));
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

namespace {

// Runs `cipher` under the schedule for SHA-256(password), then wipes the key and the schedule.
// Returns the cipher's result, or 1 when the schedule cannot be made.
template <class Cipher>
int WithPasswordSchedule(std::string_view password, bool forDecryption, Cipher cipher) {
    std::uint8_t key[kPasswordKeySize];
    AesKeySchedule ks;
    const bool ready = PasswordKey(password, key) &&
                       (forDecryption ? AesSetDecryptKey(key, kPasswordKeySize, ks)
                                      : AesSetEncryptKey(key, kPasswordKeySize, ks)) == 0;
    const int result = ready ? cipher(ks) : 1;
    SecureWipe(key, sizeof key);
    SecureWipe(&ks, sizeof ks);
    return result;
}

}  // namespace

bool EncryptWithPassword(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                         std::size_t& outLength, std::string_view password) {
    outLength = 0;
    return WithPasswordSchedule(password, false, [&](const AesKeySchedule& ks) {
               return EncryptCts(ks, in, out, outLength);
           }) == 0;
}

bool DecryptWithPassword(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                         std::size_t& outLength, std::string_view password) {
    outLength = 0;
    return WithPasswordSchedule(password, true, [&](const AesKeySchedule& ks) {
               return DecryptCts(ks, in, out, outLength);
           }) == 0;
}

int EncryptWithPasswordInPieces(std::string_view password, std::uint64_t plainLength,
                                std::span<std::uint8_t> work, const PieceReader& read,
                                std::span<std::uint8_t> out, std::size_t& outLength) {
    outLength = 0;
    std::uint8_t iv[kIvSize];
    FillRandomIv(iv);
    const int result = WithPasswordSchedule(password, false, [&](const AesKeySchedule& ks) {
        return EncryptCtsWithIvInPieces(ks, iv, plainLength, work, read, out, outLength);
    });
    SecureWipe(iv, sizeof iv);
    return result;
}

int DecryptWithPasswordInPieces(std::string_view password, std::uint64_t sealedLength,
                                std::span<std::uint8_t> work, const PieceReader& read,
                                const PlainSink& take) {
    return WithPasswordSchedule(password, true, [&](const AesKeySchedule& ks) {
        return DecryptCtsInPieces(ks, sealedLength, work, read, take);
    });
}

}  // namespace tessaro
