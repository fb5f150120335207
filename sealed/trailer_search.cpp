#include "trailer_search.h"

#include <algorithm>
#include <array>
#include <optional>

#include "keyfile.h"
#include "password_cipher.h"
#include "sealed_format.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

// The sealed keyfile in front of `sealedHeader`, for a trailer that ends at `trailerEnd` (its
// length byte is the one before): nothing when the header does not open to the magic with
// `password` or the sealed keyfile it gives does not fit the accepted range and the file.
std::optional<SealedSpan> SpanBehindHeader(std::span<const std::uint8_t> sealedHeader,
                                           std::uint64_t trailerEnd, std::string_view password) {
    std::array<std::uint8_t, 255> header{};
    std::size_t headerPlainLength = 0;
    const bool opened = DecryptWithPassword(sealedHeader, header, headerPlainLength, password);
    // -1 (never a length that fits) for a header that did not open or has no magic.
    const std::int64_t sealedLength =
        opened ? ReadSealedHeader(std::span<const std::uint8_t>(header.data(), headerPlainLength))
                     .value_or(-1)
               : -1;
    SecureWipe(header.data(), header.size());
    const auto headerLength = static_cast<unsigned>(sealedHeader.size());
    if (!TrailerFits(sealedLength, headerLength, trailerEnd)) return std::nullopt;
    const std::uint64_t headerStart = trailerEnd - 1 - headerLength;
    return SealedSpan{headerStart - static_cast<std::uint64_t>(sealedLength),
                      static_cast<std::uint64_t>(sealedLength)};
}

}  // namespace

TrailerRead ReadTrailer(SteadyReads& reads, std::uint64_t size, std::string_view password,
                        SealedSpan& sealed) {
    std::uint8_t lengthByte = 0;
    if (!reads.ReadAt(size - 1, std::span<std::uint8_t>(&lengthByte, 1)))
        return TrailerRead::ReadFailed;
    const unsigned headerLength = lengthByte;
    if (headerLength < kMinSealedHeaderLength) return TrailerRead::Absent;

    std::array<std::uint8_t, 255> sealedHeader{};
    const std::span<std::uint8_t> bytes(sealedHeader.data(), headerLength);
    if (!reads.ReadAt(size - 1 - headerLength, bytes)) return TrailerRead::ReadFailed;
    const std::optional<SealedSpan> found = SpanBehindHeader(bytes, size, password);
    if (!found) return TrailerRead::Absent;
    sealed = *found;
    return TrailerRead::Found;
}

TrailerRead FindEarlierTrailer(SteadyReads& reads, std::uint64_t size, std::string_view password,
                               SealedSpan& sealed) {
    constexpr std::uint64_t kOverhead = kSealedHeaderSize + 1;  // header and length byte
    // The remains of a cut-off seal are shorter than its whole trailer.
    constexpr auto kLongestRemains =
        static_cast<std::uint64_t>(kMaxSealedKeyfileLength) + kOverhead;
    // The shortest file a complete trailer can end: a sealed keyfile of the least length.
    constexpr auto kShortestEnd = static_cast<std::uint64_t>(kMinSealedKeyfileLength) + kOverhead;
    if (size <= kShortestEnd) return TrailerRead::Absent;
    const std::uint64_t lowest =
        std::max(kShortestEnd, size > kLongestRemains ? size - kLongestRemains : 0);

    // Candidate ends p from size - 1 down to `lowest`, a piece at a time from the back; each piece
    // also holds the header and length byte of its lowest candidate. Host bytes may be anything,
    // and a standalone file is a keyfile, so the pieces are handled as secret.
    SecretBytes piece(kKeyfilePieceSize + kOverhead);
    for (std::uint64_t end = size - 1; end >= lowest;) {
        const std::uint64_t first =
            std::max(lowest, end - std::min<std::uint64_t>(end, kKeyfilePieceSize - 1));
        const std::uint64_t from = first - kOverhead;
        const std::span<std::uint8_t> bytes =
            std::span(piece).first(static_cast<std::size_t>(end - from));
        if (!reads.ReadAt(from, bytes)) return TrailerRead::ReadFailed;
        for (std::uint64_t p = end; p >= first; --p) {
            // bytes[i] is the file's byte at from + i; the length byte of a trailer ending at p is
            // at p - 1, its header the kSealedHeaderSize bytes before that.
            if (bytes[static_cast<std::size_t>(p - 1 - from)] != kSealedHeaderSize) continue;
            const std::optional<SealedSpan> found = SpanBehindHeader(
                bytes.subspan(static_cast<std::size_t>(p - kOverhead - from), kSealedHeaderSize), p,
                password);
            if (found) {
                sealed = *found;
                return TrailerRead::Found;
            }
        }
        end = first - 1;
    }
    return TrailerRead::Absent;
}

}  // namespace tessaro
