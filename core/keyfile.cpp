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
    // Read into a buffer first so that a failed read leaves the earlier pool as it was.
    SecretBytes bytes(static_cast<std::size_t>(std::min(*size, kMaxKeyfileBytes)));
    if (!file.ReadAt(0, bytes)) return KeyfileStatus::Unreadable;
    BuildTabulaRecta(pool, bytes);
    return KeyfileStatus::Loaded;
}

}  // namespace tessaro
