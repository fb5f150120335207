// What a successful seal tells the user to write down: what was sealed onto what, and the
// keyfile fingerprint that every later mount of it must show. The fingerprint is read back from
// the host by a mount, so it is what a mount shows, not what the keyfile was meant to be.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fingerprint.h"

namespace tessaro {

// Mounts `host` with `password` and returns its keyfile fingerprint; nothing unless the mount
// found a sealed keyfile at the end of `host`.
std::optional<Fingerprint> SealedKeyfileFingerprint(std::u16string_view password,
                                                    const std::filesystem::path& host);

}  // namespace tessaro
