/*
 * Checks the plaintext header that tells a mount how many sealed keyfile bytes lie in front of it,
 * and the bounds that number must meet. A formatted length must read back unchanged, and
 * hand-written texts then show how loosely the number is scanned and when no header is recognised.
 * The bounds check combines that length with the sizes of the sealed header and the file to decide
 * whether such a trailer can exist.
 */
#include "sealed_format.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

std::string Text(const std::array<std::uint8_t, kHeaderPlainSize>& header, std::size_t from,
                 std::size_t to) {
    return std::string(header.begin() + static_cast<long>(from),
                       header.begin() + static_cast<long>(to));
}

TEST(SealedHeader, FormatsTheLengthRightAlignedWithZeroFiller) {
    // The marker takes 12 bytes and the number a field of 9, padded on the left: 51216 gets four
    // spaces, 10485776 gets one. Both end at offset 21.
    for (const auto& [length, digits] :
         {std::pair{51'216u, "    51216"}, std::pair{10'485'776u, " 10485776"}}) {
        const auto header = FormatSealedHeader(length);
        EXPECT_EQ(Text(header, 0, 12), "Cindermarrow");
        EXPECT_EQ(Text(header, 12, 21), digits);
        for (std::size_t i = 21; i < kHeaderPlainSize; ++i) EXPECT_EQ(header[i], 0) << i;
        EXPECT_EQ(ReadSealedHeader(header), std::optional<std::int64_t>(length));
    }
}

TEST(SealedHeader, ReadsTheNumberAsTheFormatScansIt) {
    struct Case {
        std::string text;  // the unsealed header bytes
        // nullopt means the marker does not match exactly; 0 means it matches but no number
        // follows.
        std::optional<std::int64_t> length;
    };
    // Texts with a zero byte inside carry an explicit size, since a plain literal would end there.
    // The one with digits right after the zero is split, or \051 would be read as a single octal
    // escape.
    const Case cases[] = {
        {std::string("Cindermarrow    51216\0junk", 26), 51'216},
        {"Cindermarrow51216", 51'216},       // no padding, no terminator
        {"Cindermarrow \t\n51216", 51'216},  // any white space is skipped
        {"Cindermarrow-51216", -51'216},
        {"Cindermarrow+51216", 51'216},
        {"Cindermarrow1234567890", 123'456'789},            // at most 9 characters
        {"Cindermarrow           -12345678", -12'345'678},  // the sign counts in the 9
        {"Cindermarrow 51216x", 51'216},
        {"Cindermarrow", 0},  // no number: 0
        {"Cindermarrow   x51216", 0},
        {"Cindermarrow-", 0},
        {std::string("Cindermarrow\0"
                     "51216",
                     18),
         0},  // the text ends at the zero
        {"cindermarrow    51216", std::nullopt},
        {"Cindermarro", std::nullopt},
        {std::string("Cinder\0marrow", 13), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto* data = reinterpret_cast<const std::uint8_t*>(c.text.data());
        EXPECT_EQ(ReadSealedHeader(std::span(data, c.text.size())), c.length);
    }
}

TEST(SealedHeader, TrailerMustFitTheRangeAndTheFile) {
    struct Case {
        std::int64_t sealedLength;
        std::uint64_t fileSize;
        bool fits;
    };
    // The accepted lengths run from 51,201 to 10,485,791. The file must also hold the 66-byte
    // sealed header and the final length byte, so 51,216 needs 51,283 bytes.
    const Case cases[] = {
        {51'200, 1'000'000, false},
        {51'201, 1'000'000, true},
        {10'485'791, 20'000'000, true},
        {10'485'792, 20'000'000, false},
        {-51'216, 1'000'000, false},
        {51'216, 51'216 + 66 + 1, true},  // a trailer from the first byte: an empty host
        {51'216, 51'216 + 66, false},     // would start one byte before the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sealedLength);
        EXPECT_EQ(TrailerFits(c.sealedLength, 66, c.fileSize), c.fits);
    }
}

}  // namespace
}  // namespace tessaro
