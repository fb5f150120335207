// The trailer a seal appends to its host file:
//
//   host bytes | sealed keyfile (w = k + 16) | sealed header (L = 66) | one byte: L
//
// The sealed keyfile is the first k bytes of the keyfile (k at most 10 MiB) and the sealed
// header is a 50-byte header, both sealed with the password cipher under the same password. The
// header's first 22 bytes are the text "Cindermarrow%9d" formats for w, with its terminating
// zero; the rest is zero. A file without such a trailer is one sealed buffer from its first byte
// (the standalone layout).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tessaro {

inline constexpr char kSealedMagic[] = "Cindermarrow";
inline constexpr std::size_t kSealedMagicLength = sizeof(kSealedMagic) - 1;
inline constexpr std::size_t kHeaderPlainSize = 50;
inline constexpr std::size_t kSealedHeaderSize = kHeaderPlainSize + 16;  // what a seal writes

// What the reader accepts: a sealed header of 16 .. 255 bytes (its length must fit the last
// byte) and a sealed keyfile of 51,201 .. 10,485,791 bytes.
inline constexpr unsigned kMinSealedHeaderLength = 16;
inline constexpr std::int64_t kMinSealedKeyfileLength = 51'201;
inline constexpr std::int64_t kMaxSealedKeyfileLength = 10'485'791;

// The 50 plaintext header bytes for a sealed keyfile of `sealedLength` bytes (at most 8 digits).
std::array<std::uint8_t, kHeaderPlainSize> FormatSealedHeader(std::uint32_t sealedLength);

// Reads an unsealed header the way "Cindermarrow%9d" scans it: the text up to the first zero
// byte must begin with the magic; then white space is skipped and at most 9 characters of an
// optionally signed decimal number are read, 0 when there is none. Nothing when the magic is
// missing (a wrong password or no trailer at all).
std::optional<std::int64_t> ReadSealedHeader(std::span<const std::uint8_t> header);

// Whether a trailer with this sealed keyfile length and sealed header length fits the accepted
// range and lies wholly inside a file of `fileSize` bytes.
bool TrailerFits(std::int64_t sealedLength, unsigned headerLength, std::uint64_t fileSize);

}  // namespace tessaro
