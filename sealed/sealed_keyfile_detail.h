// The seal and mount steps after the source's size has been queried, with a narrow password. Split
// out because the file may change between the query and the reads: tests call them with a size
// that no longer holds. Everything else uses sealed_keyfile.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "sealed_keyfile.h"

namespace tessaro {

CryptStatus SealKeyfileOfSize(std::string_view narrowPassword, const std::filesystem::path& source,
                              std::uint64_t sourceSize, const std::filesystem::path& destination);
CryptStatus MountKeyfileOfSize(std::string_view narrowPassword, const std::filesystem::path& source,
                               std::uint64_t sourceSize, Pool& pool);

}  // namespace tessaro
