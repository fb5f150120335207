#include "sealed_keyfile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "ansi_text.h"
#include "file_io.h"
#include "keyfile.h"
#include "keyfile_strength.h"
#include "password_cipher.h"
#include "sealed_format.h"
#include "sealed_keyfile_detail.h"
#include "secure_wipe.h"
#include "tabula_recta.h"
#include "trailer_search.h"

namespace tessaro {
namespace {

// A source refused as a keyfile loaded directly would be.
CryptStatus StatusFor(KeyfileStatus refused) {
    switch (refused) {
        case KeyfileStatus::DoesNotExist:
            return CryptStatus::DoesNotExist;
        case KeyfileStatus::TooSmall:
            return CryptStatus::TooSmall;
        case KeyfileStatus::NotRegular:
            return CryptStatus::SourceNotRegular;
        case KeyfileStatus::Changed:
            return CryptStatus::SourceChanged;
        case KeyfileStatus::Degenerate:
            return CryptStatus::Degenerate;
        case KeyfileStatus::Busy:
            return CryptStatus::Busy;
        case KeyfileStatus::Loaded:
        case KeyfileStatus::Unreadable:
            break;
    }
    return CryptStatus::SourceUnreadable;
}

// Opens the sealed keyfile at `sealed` piece by piece and sums each piece into the tables as it
// comes, so the keyfile is never in memory whole. The pool is written only after the last piece.
// Returns `mounted` on success.
CryptStatus OpenIntoPool(SteadyReads& reads, SealedSpan sealed, std::string_view password,
                         Pool& pool, CryptStatus mounted, KeyfileConsent consent,
                         std::optional<TableStrength>& degenerate) {
    TabulaBuilder builder(sealed.length - kSealOverhead);
    SecretBytes work(kIvSize + kKeyfilePieceSize);
    const int opened = DecryptWithPasswordInPieces(
        password, sealed.length, work,
        [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
            return reads.ReadAt(sealed.offset + offset, bytes);
        },
        [&](std::span<const std::uint8_t> plain) { builder.Add(plain); });
    if (opened != 0) return CryptStatus::SourceUnreadable;
    const KeyfileStatus finished = FinishKeyfileTables(builder, reads, &pool, consent, &degenerate);
    return finished == KeyfileStatus::Loaded ? mounted : StatusFor(finished);
}

// The system's reason goes only with a failure that says why itself (a missing file, one too
// small, a folder or device, the cipher's refusal).
CryptResult ResultOf(CryptStatus status, FileRole role, int error) {
    switch (status) {
        case CryptStatus::SourceUnreadable:
        case CryptStatus::DestinationUnopenable:
        case CryptStatus::WriteFailed:
        case CryptStatus::WriteFailedRemoved:
        case CryptStatus::WriteFailedLeftEmpty:
        case CryptStatus::WriteFailedUnrestored:
            return {status, role, error};
        default:
            return {status, role, 0};
    }
}

CryptStatus StatusFor(AppendResult appended) {
    switch (appended) {
        case AppendResult::Appended:
            return CryptStatus::Sealed;
        case AppendResult::OpenFailed:
            return CryptStatus::DestinationUnopenable;
        case AppendResult::NotRegular:
            return CryptStatus::DestinationNotRegular;
        case AppendResult::Busy:
            return CryptStatus::Busy;
        case AppendResult::WriteFailed:
            return CryptStatus::WriteFailed;
        case AppendResult::WriteFailedRemoved:
            return CryptStatus::WriteFailedRemoved;
        case AppendResult::WriteFailedLeftEmpty:
            return CryptStatus::WriteFailedLeftEmpty;
        case AppendResult::WriteFailedUnrestored:
            return CryptStatus::WriteFailedUnrestored;
        case AppendResult::Excluded:
            return CryptStatus::OntoItself;
    }
    return CryptStatus::WriteFailed;
}

}  // namespace

bool CryptSucceeded(CryptStatus status) {
    return status == CryptStatus::Sealed || status == CryptStatus::MountedAppended ||
           status == CryptStatus::MountedStandalone || status == CryptStatus::MountedEarlier;
}

CryptResult SealKeyfileOfSize(std::string_view narrowPassword, ReadableFile& source,
                              std::uint64_t sourceSize, const std::filesystem::path& destination,
                              Pool* tables, KeyfileConsent consent) {
    std::optional<TableStrength> degenerate;
    const auto aboutKeyfile = [&](CryptStatus status) {
        CryptResult result = ResultOf(status, FileRole::Keyfile, source.Error());
        result.degenerate = degenerate;
        return result;
    };
    if (sourceSize < kMinKeyfileSize) return aboutKeyfile(CryptStatus::TooSmall);
    const auto k = static_cast<std::size_t>(std::min(sourceSize, kMaxKeyfileBytes));
    const std::size_t w = k + kSealOverhead;

    // The trailer is built whole in memory and appended in one go, so the destination either
    // gets all of it or (after a failed write) is cut back to what it was. The keyfile is read
    // and sealed into it piece by piece, so its plain bytes are never in memory whole; each piece
    // is summed into the tables on the way, so a degenerate keyfile is refused before anything
    // is written. Every byte of the trailer is written below, so it is not zeroed first.
    const auto storage = std::make_unique_for_overwrite<std::uint8_t[]>(w + kSealedHeaderSize + 1);
    const std::span<std::uint8_t> trailer(storage.get(), w + kSealedHeaderSize + 1);
    SecretBytes work(kKeyfilePieceSize);
    const CryptStatus read = ReadSteadily(
        source,
        [&](SteadyReads& reads) {
            TabulaBuilder builder(k);
            std::size_t length = 0;
            switch (EncryptWithPasswordInPieces(
                narrowPassword, k, work,
                [&](std::uint64_t offset, std::span<std::uint8_t> bytes) {
                    if (!reads.ReadAt(offset, bytes)) return false;
                    builder.Add(bytes);  // the pieces come in order, each once
                    return true;
                },
                trailer.first(w), length)) {
                case 0:
                    break;
                case 2:
                    return CryptStatus::SourceUnreadable;
                default:  // cannot be refused with these sizes; either way nothing was written yet
                    return CryptStatus::CipherRefused;
            }
            const KeyfileStatus finished =
                FinishKeyfileTables(builder, reads, tables, consent, &degenerate);
            return finished == KeyfileStatus::Loaded ? CryptStatus::Sealed : StatusFor(finished);
        },
        [](CryptStatus status) { return status == CryptStatus::SourceChanged; });
    if (read != CryptStatus::Sealed) return aboutKeyfile(read);
    // The source's lock goes before the destination's is taken, in case a name moved onto the
    // keyfile meanwhile; the source stays open, so its inode is not reused by a new host file and
    // the check against it below holds.
    source.Unlock();
    const auto header = FormatSealedHeader(static_cast<std::uint32_t>(w));
    std::size_t length = 0;
    if (!EncryptWithPassword(header, trailer.subspan(w, kSealedHeaderSize), length, narrowPassword))
        return aboutKeyfile(CryptStatus::CipherRefused);
    trailer.back() = static_cast<std::uint8_t>(kSealedHeaderSize);

    // Checked again on the file actually opened for the append, under its lock: a name moved onto
    // the keyfile after the check before reading is caught there.
    const FileId keyfile = source.Id();
    const FileResult<AppendResult> appended = AppendToFile(destination, trailer, &keyfile);
    return ResultOf(StatusFor(appended.status), FileRole::Host, appended.error);
}

CryptResult MountKeyfileOfSize(std::string_view narrowPassword, const ReadableFile& file,
                               std::uint64_t sourceSize, Pool& pool, KeyfileConsent consent) {
    std::optional<TableStrength> degenerate;
    const auto result = [&](CryptStatus status) {
        CryptResult made = ResultOf(status, FileRole::SealedFile, file.Error());
        made.degenerate = degenerate;
        return made;
    };
    if (sourceSize < kMinKeyfileSize) return result(CryptStatus::TooSmall);

    // The trailer and the sealed keyfile are read as one: a rewrite that overlapped either gives
    // another try at both.
    return result(ReadSteadily(
        file,
        [&](SteadyReads& reads) {
            SealedSpan sealed;
            switch (ReadTrailer(reads, sourceSize, narrowPassword, sealed)) {
                case TrailerRead::Found:
                    return OpenIntoPool(reads, sealed, narrowPassword, pool,
                                        CryptStatus::MountedAppended, consent, degenerate);
                case TrailerRead::ReadFailed:
                    return CryptStatus::SourceUnreadable;
                case TrailerRead::Absent:
                    break;
            }
            switch (FindEarlierTrailer(reads, sourceSize, narrowPassword, sealed)) {
                case TrailerRead::Found:
                    return OpenIntoPool(reads, sealed, narrowPassword, pool,
                                        CryptStatus::MountedEarlier, consent, degenerate);
                case TrailerRead::ReadFailed:
                    return CryptStatus::SourceUnreadable;
                case TrailerRead::Absent:
                    break;
            }
            // Standalone: the whole file (at most its first 10 MiB) is one sealed keyfile. It may
            // just as well be a keyfile that never was sealed, so its bytes are handled as secret.
            sealed = {0, std::min(sourceSize, kMaxKeyfileBytes)};
            return OpenIntoPool(reads, sealed, narrowPassword, pool, CryptStatus::MountedStandalone,
                                consent, degenerate);
        },
        [](CryptStatus status) { return status == CryptStatus::SourceChanged; }));
}

namespace {

// What sealing and mounting both do first: open the source, which must be a regular file of at
// least the minimum size. Then `step` runs with the open file and the password as the code
// page's bytes, the form it is hashed in.
template <class Step>
CryptResult OnOpenedSource(std::u16string_view password, const std::filesystem::path& source,
                           FileRole role, Step step) {
    ReadableFile file(source);
    if (const KeyfileStatus status = KeyfileStatusFor(file); status != KeyfileStatus::Loaded) {
        CryptResult refused = ResultOf(StatusFor(status), role, file.Error());
        if (status == KeyfileStatus::TooSmall && role == FileRole::Keyfile)
            refused.tooSmallSize = file.Size();
        return refused;
    }
    const SecretString narrow = KeepSecret(NarrowToAnsi(password));
    return step(narrow.view(), file);
}

}  // namespace

bool SealsOntoItself(const FileId& source, const FileId& destination) {
    // FileId's equality is the one rule, shared with AppendToFile's check under the host's lock.
    return source == destination;
}

namespace {

// The destination as far as it can be judged before anything is read: Sealed when it is missing
// (it will be created) or a regular file other than the open keyfile `source`.
CryptResult CheckDestination(const ReadableFile& source, const std::filesystem::path& destination) {
    const std::optional<FileId> id = FileIdAt(destination);
    if (!id) return {CryptStatus::Sealed, FileRole::Host};
    if (SealsOntoItself(source.Id(), *id)) return {CryptStatus::OntoItself, FileRole::Host};
    if (!IsRegularFileAt(destination)) return {CryptStatus::DestinationNotRegular, FileRole::Host};
    return {CryptStatus::Sealed, FileRole::Host};
}

}  // namespace

CryptResult SealKeyfile(std::u16string_view password, const std::filesystem::path& source,
                        const std::filesystem::path& destination, Pool* tables,
                        KeyfileConsent consent) {
    return OnOpenedSource(
        password, source, FileRole::Keyfile, [&](std::string_view narrow, ReadableFile& file) {
            if (const CryptResult checked = CheckDestination(file, destination);
                checked != CryptStatus::Sealed)
                return checked;
            return SealKeyfileOfSize(narrow, file, file.Size(), destination, tables, consent);
        });
}

std::optional<CryptResult> CheckSealFiles(const std::filesystem::path& source,
                                          const std::filesystem::path& destination) {
    const CryptResult checked = OnOpenedSource(
        u"", source, FileRole::Keyfile,
        [&](std::string_view, ReadableFile& file) { return CheckDestination(file, destination); });
    if (checked == CryptStatus::Sealed) return std::nullopt;
    return checked;
}

std::optional<CryptResult> CheckMountFile(const std::filesystem::path& source) {
    const CryptResult checked =
        OnOpenedSource(u"", source, FileRole::SealedFile, [](std::string_view, ReadableFile&) {
            return CryptResult{CryptStatus::MountedAppended, FileRole::SealedFile};
        });
    if (CryptSucceeded(checked)) return std::nullopt;
    return checked;
}

CryptResult MountSealedKeyfile(std::u16string_view password, const std::filesystem::path& source,
                               Pool& pool, KeyfileConsent consent) {
    return OnOpenedSource(password, source, FileRole::SealedFile,
                          [&](std::string_view narrow, ReadableFile& file) {
                              return MountKeyfileOfSize(narrow, file, file.Size(), pool, consent);
                          });
}

PoolLoad MountedPoolLoad(CryptStatus mounted) {
    switch (mounted) {
        case CryptStatus::MountedStandalone:
            return PoolLoad::MountedStandalone;
        case CryptStatus::MountedEarlier:
            return PoolLoad::MountedEarlier;
        default:
            return PoolLoad::MountedAppended;
    }
}

CryptResult CryptKeyfile(CryptMode mode, std::u16string_view password,
                         const std::filesystem::path& source,
                         const std::filesystem::path& destination, Pool& pool,
                         KeyfileConsent consent) {
    if (mode == CryptMode::Seal) return SealKeyfile(password, source, destination, &pool, consent);
    return MountSealedKeyfile(password, source, pool, consent);
}

bool MayHoldTrailer(const std::filesystem::path& file) {
    const ReadableFile opened(file);
    if (!opened.IsOpen() || opened.Size() == 0) return false;
    std::array<std::uint8_t, 1> last{};
    if (!opened.ReadAt(opened.Size() - 1, last)) return false;
    return last[0] == kSealedHeaderSize &&
           TrailerFits(kMinSealedKeyfileLength, kSealedHeaderSize, opened.Size());
}

}  // namespace tessaro
