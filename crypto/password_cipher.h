// The password cipher: a whole buffer sealed under a password and opened again. AES-256 in CBC
// mode with ciphertext stealing (CS2: the last two blocks are swapped only when the last one is
// partial), a fresh random IV in front, and no padding, so a sealed buffer is always exactly 16
// bytes longer than its plaintext. There is no authentication: a wrong password opens to bytes
// of the right length that are not the plaintext, and nothing reports it.
//
// Sealed layouts for a plaintext P of n bytes (E = one AES block encryption):
//   n = 0            E(IV)
//   1 <= n <= 15     IV[0..n-1], then E(IV[n..15] || (P[i] ^ IV[i]) for i < n)
//   n % 16 == 0      IV, then plain CBC blocks
//   otherwise        IV, then CBC-CS2 (the partial block's ciphertext goes last)
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "aes.h"

namespace tessaro {

inline constexpr std::size_t kIvSize = 16;
inline constexpr std::size_t kSealOverhead = 16;  // sealed length = plaintext length + 16
inline constexpr std::size_t kPasswordKeySize = 32;

// A fresh IV from the operating system's cryptographic random source.
void FillRandomIv(std::uint8_t iv[kIvSize]);

// Seals `in` into out[0 .. in.size() + 16) under an encryption schedule, with a fresh IV.
// Returns 0 and sets outLength to in.size() + 16. An `out` shorter than that, or a schedule
// that was never set up or has been wiped, gets nothing: the result is 1 and outLength 0. `in`
// and `out` must not overlap.
[[nodiscard]] int EncryptCts(const AesKeySchedule& ks, std::span<const std::uint8_t> in,
                             std::span<std::uint8_t> out, std::size_t& outLength);
// The same with the IV given by the caller, so a layout can be checked byte for byte.
[[nodiscard]] int EncryptCtsWithIv(const AesKeySchedule& ks, const std::uint8_t iv[kIvSize],
                                   std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                                   std::size_t& outLength);

// Opens a sealed buffer under a decryption schedule into out[0 .. in.size() - 16). Returns 0
// and sets outLength to in.size() - 16. A sealed buffer shorter than 16 bytes, an `out` too
// short, or a schedule that was never set up or has been wiped gives the result 1, outLength 0
// and nothing written. `out` may begin where `in` begins (opening in place: the plaintext then
// fills the front of the buffer); otherwise they must not overlap.
[[nodiscard]] int DecryptCts(const AesKeySchedule& ks, std::span<const std::uint8_t> in,
                             std::span<std::uint8_t> out, std::size_t& outLength);

// Fills all of `bytes` with the bytes from `offset` on (of the sealed buffer being opened, or of
// the plaintext being sealed); false when it cannot.
using PieceReader = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> bytes)>;
// Receives the next opened bytes, in order.
using PlainSink = std::function<void(std::span<const std::uint8_t> plain)>;

// Opens a sealed buffer of `sealedLength` bytes piece by piece, so that neither it nor its
// plaintext is ever in memory whole: the sealed bytes come through `read`, each in `work` once,
// and the plaintext goes to `take` in order, in pieces of at most work.size() - 16 bytes; the
// pieces together are what DecryptCts gives. `work` must hold at least 48 bytes, and is left
// holding plaintext, so it should be a buffer that wipes itself. Returns 0; 1 for a sealed length
// under 16, a `work` too short or an unusable schedule (nothing read), and 2 when a read fails.
[[nodiscard]] int DecryptCtsInPieces(const AesKeySchedule& ks, std::uint64_t sealedLength,
                                     std::span<std::uint8_t> work, const PieceReader& read,
                                     const PlainSink& take);

// Seals `plainLength` bytes that come piece by piece through `read`, each into `work` once, so
// the plaintext is never in memory whole, into out[0 .. plainLength + 16): the bytes
// EncryptCtsWithIv gives for the whole plaintext. `work` must hold at least 48 bytes and is left
// holding plaintext. Returns 0 and sets outLength; 1 for an `out` too short, a `work` too short or
// an unusable schedule (nothing read or written); 2 when a read fails.
[[nodiscard]] int EncryptCtsWithIvInPieces(const AesKeySchedule& ks, const std::uint8_t iv[kIvSize],
                                           std::uint64_t plainLength, std::span<std::uint8_t> work,
                                           const PieceReader& read, std::span<std::uint8_t> out,
                                           std::size_t& outLength);

// The first 64 characters of `text` as 32 key bytes, two hex digits (either case) a byte, high
// nibble first; anything after the 64th character is ignored. Returns 32, or 0 when one of the
// first 64 characters is not a hex digit or the text is shorter (bytes already written stay).
[[nodiscard]] int HexToKey(std::string_view text, std::uint8_t key[kPasswordKeySize]);

// Seal / open with the key SHA-256(password), the password being narrow (code page) bytes.
// Output lengths as for EncryptCts / DecryptCts. They return false only when `out` is too
// short (or, for opening, `in` is shorter than 16 bytes); a wrong password is not detected.
// Opening may be done in place, as DecryptCts allows.
[[nodiscard]] bool EncryptWithPassword(std::span<const std::uint8_t> in,
                                       std::span<std::uint8_t> out, std::size_t& outLength,
                                       std::string_view password);
[[nodiscard]] bool DecryptWithPassword(std::span<const std::uint8_t> in,
                                       std::span<std::uint8_t> out, std::size_t& outLength,
                                       std::string_view password);
// EncryptCtsWithIvInPieces with a fresh IV, and DecryptCtsInPieces, under the key
// SHA-256(password); the results are theirs (1 also when the key cannot be made).
[[nodiscard]] int EncryptWithPasswordInPieces(std::string_view password, std::uint64_t plainLength,
                                              std::span<std::uint8_t> work, const PieceReader& read,
                                              std::span<std::uint8_t> out, std::size_t& outLength);
[[nodiscard]] int DecryptWithPasswordInPieces(std::string_view password, std::uint64_t sealedLength,
                                              std::span<std::uint8_t> work, const PieceReader& read,
                                              const PlainSink& take);

}  // namespace tessaro
