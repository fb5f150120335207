// The rules a seal password must meet, shared by the Encrypt and Mount dialogs and tessaro-cli so
// that a file sealed from one can always be opened from the others.
#pragma once

#include <string_view>

namespace tessaro {

// In UTF-16 units, as typed. The Mount dialog's field takes at most 64, so a longer password
// would seal a file that the window could never open.
inline constexpr int kMinSealPasswordLength = 6;
inline constexpr int kMaxSealPasswordLength = 64;

enum class SealPasswordStatus {
    Accepted,
    Mismatch,  // the retyped password differs
    TooShort,
    TooLong,
};

// The length rule alone (what mounting asks).
SealPasswordStatus CheckSealPassword(std::u16string_view password);
// What sealing asks: the retype must match first, then the length rule.
SealPasswordStatus CheckSealPassword(std::u16string_view password, std::u16string_view retype);

// The text to show for a refusal; empty for Accepted.
const char* SealPasswordMessage(SealPasswordStatus status);

}  // namespace tessaro
