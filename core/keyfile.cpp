#include "keyfile.h"

#include <algorithm>

#include "file_io.h"
#include "keyfile_strength.h"
#include "secure_wipe.h"

namespace tessaro {
namespace {

// The system's reason goes only with a file that could not be read: the other refusals say why
// themselves (a missing file, one too small).
KeyfileResult ResultOf(KeyfileStatus status, int error) {
    return {status, FileRole::Keyfile, status == KeyfileStatus::Unreadable ? error : 0};
}

}  // namespace

KeyfileStatus KeyfileStatusFor(const ReadableFile& file) {
    switch (file.OpenCheck()) {
        case FileCheck::Regular:
            return file.Size() < kMinKeyfileSize ? KeyfileStatus::TooSmall : KeyfileStatus::Loaded;
        case FileCheck::DoesNotExist:
            return KeyfileStatus::DoesNotExist;
        case FileCheck::Unreadable:
            return KeyfileStatus::Unreadable;
        case FileCheck::NotRegular:
            return KeyfileStatus::NotRegular;
        case FileCheck::Busy:
            return KeyfileStatus::Busy;
    }
    return KeyfileStatus::Unreadable;
}

KeyfileStatus FinishKeyfileTables(const TabulaBuilder& builder, const SteadyReads& reads,
                                  Pool* pool, KeyfileConsent consent,
                                  std::optional<TableStrength>* degenerate) {
    if (!reads.Confirm()) return KeyfileStatus::Changed;
    const SecretPool built;
    builder.Finish(*built);
    if (consent != KeyfileConsent::AcceptDegenerate && IsDegenerateKeyfile(*built)) {
        if (degenerate != nullptr) *degenerate = MeasureKeyfileStrength(*built).symbols;
        return KeyfileStatus::Degenerate;
    }
    if (pool != nullptr) *pool = *built;
    return KeyfileStatus::Loaded;
}

KeyfileResult LoadKeyfile(const std::filesystem::path& path, Pool& pool, KeyfileConsent consent) {
    const ReadableFile file(path);
    if (const KeyfileStatus status = KeyfileStatusFor(file); status != KeyfileStatus::Loaded) {
        KeyfileResult refused = ResultOf(status, file.Error());
        if (status == KeyfileStatus::TooSmall) refused.tooSmallSize = file.Size();
        return refused;
    }

    // Summed piece by piece as it is read, so the keyfile is never in memory whole; the pool is
    // written only once every piece was read and the tables passed, so a failed read or a
    // refused keyfile leaves the earlier pool as it was.
    const std::uint64_t length = std::min(file.Size(), kMaxKeyfileBytes);
    SecretBytes piece(static_cast<std::size_t>(std::min<std::uint64_t>(length, kKeyfilePieceSize)));
    const KeyfileResult loaded = ReadSteadily(
        file,
        [&](SteadyReads& reads) {
            TabulaBuilder builder(length);
            for (std::uint64_t offset = 0; offset < length; offset += piece.size()) {
                const auto n = static_cast<std::size_t>(
                    std::min<std::uint64_t>(piece.size(), length - offset));
                const std::span<std::uint8_t> bytes = std::span(piece).first(n);
                if (!reads.ReadAt(offset, bytes))
                    return ResultOf(KeyfileStatus::Unreadable, file.Error());
                builder.Add(bytes);
            }
            KeyfileResult finished = ResultOf(KeyfileStatus::Loaded, 0);
            finished.status =
                FinishKeyfileTables(builder, reads, &pool, consent, &finished.degenerate);
            return finished;
        },
        [](const KeyfileResult& r) { return r.status == KeyfileStatus::Changed; });
    return loaded;
}

}  // namespace tessaro
