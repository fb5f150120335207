#include "keyfile.h"

#include <algorithm>

#include "file_io.h"
#include "secure_wipe.h"

namespace tessaro {
const char* KeyfileStatusMessage(KeyfileStatus status) {
    switch (status) {
        case KeyfileStatus::Loaded:
            return "";
        case KeyfileStatus::DoesNotExist:
            return "The file does not exist.";
        case KeyfileStatus::TooSmall:
            return "The File size is too small.";
        case KeyfileStatus::Unreadable:
            return "The file could not be read.";
        case KeyfileStatus::NotRegular:
            return "The path is not a regular file (it is a folder, device or pipe).";
    }
    return "";
}

namespace {

// 51200 as "51,200".
std::string WithThousands(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (std::size_t k = digits.size(); k > 3; k -= 3) digits.insert(k - 3, ",");
    return digits;
}

}  // namespace

std::string KeyfileSizeDetail(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    return "The file holds " + WithThousands(size) + (size == 1 ? " byte" : " bytes") +
           "; a keyfile needs at least " + WithThousands(kMinKeyfileSize) + ".";
}

KeyfileStatus KeyfileStatusFor(FileCheck check) {
    switch (check) {
        case FileCheck::Regular:
            return KeyfileStatus::Loaded;
        case FileCheck::DoesNotExist:
            return KeyfileStatus::DoesNotExist;
        case FileCheck::Unreadable:
            return KeyfileStatus::Unreadable;
        case FileCheck::NotRegular:
            return KeyfileStatus::NotRegular;
    }
    return KeyfileStatus::Unreadable;
}

KeyfileStatus LoadKeyfile(const std::filesystem::path& path, Pool& pool) {
    const FileStatus found = QueryFile(path);
    if (found.check != FileCheck::Regular) return KeyfileStatusFor(found.check);
    const std::optional<std::uint64_t> size = found.size;
    if (*size < kMinKeyfileSize) return KeyfileStatus::TooSmall;

    const ReadableFile file(path);
    if (!file.IsOpen()) {
        // Replaced by something else since the query: report what is there now.
        return file.OpenCheck() == FileCheck::NotRegular ? KeyfileStatus::NotRegular
                                                         : KeyfileStatus::Unreadable;
    }
    // Summed piece by piece as it is read, so the keyfile is never in memory whole; the pool is
    // written only once every piece was read, so a failed read leaves the earlier pool as it was.
    const std::uint64_t length = std::min(*size, kMaxKeyfileBytes);
    TabulaBuilder builder(length);
    SecretBytes piece(static_cast<std::size_t>(std::min<std::uint64_t>(length, kKeyfilePieceSize)));
    for (std::uint64_t offset = 0; offset < length; offset += piece.size()) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), length - offset));
        const std::span<std::uint8_t> bytes = std::span(piece).first(n);
        if (!file.ReadAt(offset, bytes)) return KeyfileStatus::Unreadable;
        builder.Add(bytes);
    }
    builder.Finish(pool);
    return KeyfileStatus::Loaded;
}

}  // namespace tessaro
