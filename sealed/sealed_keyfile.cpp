#include "sealed_keyfile.h"
#include "sealed_keyfile_detail.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ansi_text.h"
#include "file_io.h"
#include "keyfile.h"
#include "password_cipher.h"
#include "sealed_format.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

enum class TrailerRead { Found, Absent, ReadFailed };

// Looks for a trailer at the end of a file of `size` bytes, reading from the end only. On Found,
// `plain` holds the unsealed keyfile.
TrailerRead ReadTrailer(const ReadableFile& file, std::uint64_t size, std::string_view password,
                        SecretBytes& plain) {
    std::uint8_t lengthByte = 0;
    if (!file.ReadAt(size - 1, std::span<std::uint8_t>(&lengthByte, 1)))
        return TrailerRead::ReadFailed;
    const unsigned headerLength = lengthByte;
    if (headerLength < kMinSealedHeaderLength) return TrailerRead::Absent;

    std::array<std::uint8_t, 255> sealedHeader{};
    const std::uint64_t headerStart = size - 1 - headerLength;
    if (!file.ReadAt(headerStart, std::span<std::uint8_t>(sealedHeader.data(), headerLength)))
        return TrailerRead::ReadFailed;
    std::array<std::uint8_t, 255> header{};
    std::size_t headerPlainLength = 0;
    DecryptWithPassword(std::span<const std::uint8_t>(sealedHeader.data(), headerLength), header,
                        headerPlainLength, password);
    const std::optional<std::int64_t> sealedLength =
        ReadSealedHeader(std::span<const std::uint8_t>(header.data(), headerPlainLength));
    SecureWipe(header.data(), header.size());
    if (!sealedLength || !TrailerFits(*sealedLength, headerLength, size))
        return TrailerRead::Absent;

    const auto w = static_cast<std::size_t>(*sealedLength);
    std::vector<std::uint8_t> sealed(w);
    if (!file.ReadAt(headerStart - w, sealed)) return TrailerRead::ReadFailed;
    plain.assign(w - kSealOverhead, 0);
    std::size_t plainLength = 0;
    DecryptWithPassword(sealed, plain, plainLength, password);
    return TrailerRead::Found;
}

// The password as the code page's bytes, the form it is hashed in.
SecretString NarrowPassword(std::u16string_view password) {
    std::string narrow = NarrowToAnsi(password);
    SecretString secret{std::string_view(narrow)};
    SecureWipe(narrow);
    return secret;
}

}  // namespace

bool CryptSucceeded(CryptStatus status) {
    return status == CryptStatus::Sealed || status == CryptStatus::MountedAppended ||
           status == CryptStatus::MountedStandalone;
}

const char* CryptStatusMessage(CryptStatus status) {
    switch (status) {
        case CryptStatus::Sealed:
        case CryptStatus::MountedAppended:
        case CryptStatus::MountedStandalone:
            return "";
        // The source is refused with the same words as a keyfile loaded directly.
        case CryptStatus::DoesNotExist:
            return KeyfileStatusMessage(KeyfileStatus::DoesNotExist);
        case CryptStatus::TooSmall:
            return KeyfileStatusMessage(KeyfileStatus::TooSmall);
        case CryptStatus::SourceUnreadable:
            return KeyfileStatusMessage(KeyfileStatus::Unreadable);
        case CryptStatus::DestinationUnopenable:
            return "The destination file could not be opened for writing.";
        case CryptStatus::WriteFailed:
            return "The sealed keyfile could not be written to the destination file. "
                   "The destination file was left as it was.";
        case CryptStatus::WriteFailedUnrestored:
            return "The sealed keyfile could not be written to the destination file, and the "
                   "partly written data could not be removed from it.";
    }
    return "";
}

CryptStatus SealKeyfileOfSize(std::string_view narrowPassword, const std::filesystem::path& source,
                              std::uint64_t sourceSize, const std::filesystem::path& destination) {
    if (sourceSize < kMinKeyfileSize) return CryptStatus::TooSmall;
    const auto k = static_cast<std::size_t>(std::min(sourceSize, kMaxKeyfileBytes));
    const std::size_t w = k + kSealOverhead;

    // The trailer is built whole in memory and appended in one go, so the destination either
    // gets all of it or (after a failed write) is cut back to what it was.
    std::vector<std::uint8_t> trailer(w + kSealedHeaderSize + 1);
    {
        SecretBytes keyfile(k);
        const ReadableFile file(source);
        if (!file.IsOpen() || !file.ReadAt(0, keyfile)) return CryptStatus::SourceUnreadable;
        std::size_t length = 0;
        EncryptWithPassword(keyfile, std::span(trailer).first(w), length, narrowPassword);
    }
    const auto header = FormatSealedHeader(static_cast<std::uint32_t>(w));
    std::size_t length = 0;
    EncryptWithPassword(header, std::span(trailer).subspan(w, kSealedHeaderSize), length,
                        narrowPassword);
    trailer.back() = static_cast<std::uint8_t>(kSealedHeaderSize);

    switch (AppendToFile(destination, trailer)) {
        case AppendResult::Appended:
            return CryptStatus::Sealed;
        case AppendResult::OpenFailed:
            return CryptStatus::DestinationUnopenable;
        case AppendResult::WriteFailed:
            return CryptStatus::WriteFailed;
        case AppendResult::WriteFailedUnrestored:
            return CryptStatus::WriteFailedUnrestored;
    }
    return CryptStatus::WriteFailed;
}

CryptStatus MountKeyfileOfSize(std::string_view narrowPassword, const std::filesystem::path& source,
                               std::uint64_t sourceSize, Pool& pool) {
    if (sourceSize < kMinKeyfileSize) return CryptStatus::TooSmall;
    const ReadableFile file(source);
    if (!file.IsOpen()) return CryptStatus::SourceUnreadable;

    SecretBytes plain;
    switch (ReadTrailer(file, sourceSize, narrowPassword, plain)) {
        case TrailerRead::Found:
            BuildTabulaRecta(pool, plain);
            return CryptStatus::MountedAppended;
        case TrailerRead::ReadFailed:
            return CryptStatus::SourceUnreadable;
        case TrailerRead::Absent:
            break;
    }

    // Standalone: the whole file (at most its first 10 MiB) is one sealed buffer. It may just as
    // well be a keyfile that never was sealed, so its bytes are handled as secret.
    const auto k = static_cast<std::size_t>(std::min(sourceSize, kMaxKeyfileBytes));
    SecretBytes sealed(k);
    if (!file.ReadAt(0, sealed)) return CryptStatus::SourceUnreadable;
    plain.assign(k - kSealOverhead, 0);
    std::size_t plainLength = 0;
    DecryptWithPassword(sealed, plain, plainLength, narrowPassword);
    BuildTabulaRecta(pool, plain);
    return CryptStatus::MountedStandalone;
}

CryptStatus SealKeyfile(std::u16string_view password, const std::filesystem::path& source,
                        const std::filesystem::path& destination) {
    const std::optional<std::uint64_t> size = QueryFileSize(source);
    if (!size) return CryptStatus::DoesNotExist;
    if (*size < kMinKeyfileSize) return CryptStatus::TooSmall;
    const SecretString narrow = NarrowPassword(password);
    return SealKeyfileOfSize(narrow.view(), source, *size, destination);
}

CryptStatus MountSealedKeyfile(std::u16string_view password, const std::filesystem::path& source,
                               Pool& pool) {
    const std::optional<std::uint64_t> size = QueryFileSize(source);
    if (!size) return CryptStatus::DoesNotExist;
    if (*size < kMinKeyfileSize) return CryptStatus::TooSmall;
    const SecretString narrow = NarrowPassword(password);
    return MountKeyfileOfSize(narrow.view(), source, *size, pool);
}

CryptStatus CryptKeyfile(CryptMode mode, std::u16string_view password,
                         const std::filesystem::path& source,
                         const std::filesystem::path& destination, Pool& pool) {
    if (mode == CryptMode::Seal) return SealKeyfile(password, source, destination);
    return MountSealedKeyfile(password, source, pool);
}

}  // namespace tessaro
