// The seal and mount steps after the source's size has been queried and found large enough for a
// keyfile, with a narrow password. Split out because the file may change between the query and
// the reads: tests call them with a size that no longer holds. Everything else uses
// sealed_keyfile.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "sealed_keyfile.h"

namespace tessaro {

CryptResult SealKeyfileOfSize(std::string_view narrowPassword, const std::filesystem::path& source,
                              std::uint64_t sourceSize, const std::filesystem::path& destination);
CryptResult MountKeyfileOfSize(std::string_view narrowPassword, const std::filesystem::path& source,
                               std::uint64_t sourceSize, Pool& pool);

}  // namespace tessaro
