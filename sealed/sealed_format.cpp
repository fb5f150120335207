/*
 * Converts the sealed length to and from its header text, and tests the parsed number against the
 * real file size. ReadSealedHeader does no range check and may return zero or a negative number,
 * so its result must pass TrailerFits before it is used to compute an offset.
 */
#include "sealed_format.h"

#include <cstdio>
#include <cstring>

namespace tessaro {

std::array<std::uint8_t, kHeaderPlainSize> FormatSealedHeader(std::uint32_t sealedLength) {
    std::array<std::uint8_t, kHeaderPlainSize> header{};
    char text[kHeaderPlainSize] = {};
    // The number is right-aligned in 9 columns: 51216 gets four spaces in front, making 21
    // characters with the magic.
    std::snprintf(text, sizeof text, "Cindermarrow%9d", static_cast<int>(sealedLength));
    std::memcpy(header.data(), text, std::strlen(text));
    return header;
}

std::optional<std::int64_t> ReadSealedHeader(std::span<const std::uint8_t> header) {
    std::size_t end = 0;
    while (end < header.size() && header[end] != 0) ++end;
    // The length test comes first so that memcmp never reads past a short or empty header.
    if (end < kSealedMagicLength ||
        std::memcmp(header.data(), kSealedMagic, kSealedMagicLength) != 0)
        return std::nullopt;

    std::size_t pos = kSealedMagicLength;
    const auto isSpace = [](std::uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (pos < end && isSpace(header[pos])) ++pos;
    // The field width of 9 counts the sign too, but not the skipped white space.
    const std::size_t limit = pos + 9 < end ? pos + 9 : end;
    bool negative = false;
    if (pos < limit && (header[pos] == '+' || header[pos] == '-')) {
        negative = header[pos] == '-';
        ++pos;
    }
    // At most 9 digits are read, so the value stays below 1,000,000,000 and cannot overflow.
    std::int64_t value = 0;
    bool digits = false;
    while (pos < limit && header[pos] >= '0' && header[pos] <= '9') {
        value = value * 10 + (header[pos] - '0');
        digits = true;
        ++pos;
    }
    if (!digits) return 0;
    return negative ? -value : value;
}

bool TrailerFits(std::int64_t sealedLength, unsigned headerLength, std::uint64_t fileSize) {
    // Negative lengths must be refused before the unsigned cast below, which would turn them into
    // huge values. With a 66-byte header, the smallest accepted file is 51201 + 66 + 1 = 51268
    // bytes.
    if (sealedLength < kMinSealedKeyfileLength || sealedLength > kMaxSealedKeyfileLength)
        return false;
    // A size that reaches back past the first byte of the file is no trailer either.
    return static_cast<std::uint64_t>(sealedLength) + headerLength + 1 <= fileSize;
}

}  // namespace tessaro
