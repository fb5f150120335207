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
    }
    return "";
}

KeyfileStatus LoadKeyfile(const std::filesystem::path& path, Pool& pool) {
    const std::optional<std::uint64_t> size = QueryFileSize(path);
    if (!size) return KeyfileStatus::DoesNotExist;
    if (*size < kMinKeyfileSize) return KeyfileStatus::TooSmall;

    const ReadableFile file(path);
    if (!file.IsOpen()) return KeyfileStatus::Unreadable;
    // Read into a buffer first so that a failed read leaves the earlier pool as it was.
    SecretBytes bytes(static_cast<std::size_t>(std::min(*size, kMaxKeyfileBytes)));
    if (!file.ReadAt(0, bytes)) return KeyfileStatus::Unreadable;
    BuildTabulaRecta(pool, bytes);
    return KeyfileStatus::Loaded;
}

}  // namespace tessaro
