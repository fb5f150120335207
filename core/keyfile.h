// Loading a plain keyfile from disk into the pool.
#pragma once

#include <cstdint>
#include <filesystem>

#include "tabula_recta.h"

namespace tessaro {

inline constexpr std::uint64_t kMinKeyfileSize = 51'200;
inline constexpr std::uint64_t kMaxKeyfileBytes = 10'485'760;  // only this much is ever read

enum class KeyfileStatus {
    Loaded,
    DoesNotExist,  // the path cannot be queried
    TooSmall,      // fewer than 51,200 bytes
    Unreadable,    // passed the checks but could not be opened or read in full
};

// The message shown for a failed load ("The file does not exist.", ...); empty for Loaded.
const char* KeyfileStatusMessage(KeyfileStatus status);

// Checks the file, reads at most its first 10 MiB and rebuilds the pool from them. The pool is
// left exactly as it was unless the result is Loaded.
KeyfileStatus LoadKeyfile(const std::filesystem::path& path, Pool& pool);

}  // namespace tessaro
