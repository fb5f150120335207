// DecryptCts on sealed buffers of any length, the same opening done in pieces, and the round trip
// through EncryptCtsWithIv, whole and in pieces.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "aes.h"
#include "password_cipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaro;
    if (size < kPasswordKeySize) return 0;
    const std::uint8_t* key = data;
    const std::span<const std::uint8_t> in(data + kPasswordKeySize, size - kPasswordKeySize);

    AesKeySchedule enc{}, dec{};
    if (AesSetEncryptKey(key, 256, enc) != 0 || AesSetDecryptKey(key, 256, dec) != 0) abort();

    // Any sealed buffer opens to exactly 16 bytes less; shorter than 16 is refused.
    std::vector<std::uint8_t> plain(in.size() >= 16 ? in.size() - 16 : 0);
    std::size_t plainLength = 99;
    const int opened = DecryptCts(dec, in, plain, plainLength);
    if (in.size() < 16) {
        if (opened != 1 || plainLength != 0) abort();
        return 0;
    }
    if (opened != 0 || plainLength != in.size() - 16) abort();

    // In pieces, with a work buffer sized by the last key byte (48 .. 303 bytes): the same bytes.
    std::vector<std::uint8_t> work(48 + key[kPasswordKeySize - 1]), pieces;
    const int inPieces = DecryptCtsInPieces(
        dec, in.size(), work,
        [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
            if (offset + bytes.size() > in.size()) abort();
            std::memcpy(bytes.data(), in.data() + offset, bytes.size());
            return true;
        },
        [&](std::span<const std::uint8_t> piece) {
            pieces.insert(pieces.end(), piece.begin(), piece.end());
        });
    if (inPieces != 0 || pieces != plain) abort();

    // Sealing those bytes again with the IV in front gives back the same sealed buffer when the
    // layout carries the IV whole (n >= 16); every length opens to what was sealed.
    std::uint8_t iv[kIvSize];
    std::memcpy(iv, in.data(), kIvSize);
    std::vector<std::uint8_t> resealed(plain.size() + 16);
    std::size_t resealedLength = 0;
    if (EncryptCtsWithIv(enc, iv, plain, resealed, resealedLength) != 0) abort();
    std::vector<std::uint8_t> inPiecesOut(resealed.size());
    std::size_t inPiecesLength = 0;
    const int sealedInPieces = EncryptCtsWithIvInPieces(
        enc, iv, plain.size(), work,
        [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
            if (offset + bytes.size() > plain.size()) abort();
            if (!bytes.empty()) std::memcpy(bytes.data(), plain.data() + offset, bytes.size());
            return true;
        },
        inPiecesOut, inPiecesLength);
    if (sealedInPieces != 0 || inPiecesOut != resealed) abort();
    std::vector<std::uint8_t> again(plain.size());
    std::size_t againLength = 0;
    if (DecryptCts(dec, resealed, again, againLength) != 0 || again != plain) abort();
    if (plain.size() >= 16 && !std::equal(resealed.begin(), resealed.end(), in.begin())) abort();
    return 0;
}
