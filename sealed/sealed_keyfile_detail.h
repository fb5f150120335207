// The seal and mount steps once the source is open, with a narrow password. Split out because
// the file may change after it was opened: tests call them with a size that no longer holds.
// Everything else uses sealed_keyfile.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "file_io.h"
#include "sealed_keyfile.h"

namespace tessaro {

// Unlocks `source` once it is read, before appending.
CryptResult SealKeyfileOfSize(std::string_view narrowPassword, ReadableFile& source,
                              std::uint64_t sourceSize, const std::filesystem::path& destination,
                              Pool* tables = nullptr,
                              KeyfileConsent consent = KeyfileConsent::AskFirst);
// Whether sealing onto `destination` would seal the keyfile `source` onto itself: one file, by
// whatever name, hard link or symbolic link it was reached. A file is the same only on the same
// volume: file numbers repeat from one file system to the next.
bool SealsOntoItself(const FileId& source, const FileId& destination);

CryptResult MountKeyfileOfSize(std::string_view narrowPassword, const ReadableFile& source,
                               std::uint64_t sourceSize, Pool& pool,
                               KeyfileConsent consent = KeyfileConsent::AskFirst);

}  // namespace tessaro
