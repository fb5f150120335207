// The rules a seal password must meet, shared by the Encrypt and Mount dialogs and tessaro-cli so
// that a file sealed from one can always be opened from the others.
#pragma once

#include <string_view>

#include "input_limits.h"

namespace tessaro {

enum class SealPasswordStatus {
    Accepted,
    Mismatch,  // the retyped password differs
    TooShort,
    TooLong,
    // Sealing only: a character is outside Windows-1252 or changed by best fit, so the key is
    // made from a different, simpler password than the one typed ("пароль" seals like "??????").
    NotInCodePage,
};

// The length rule alone (what mounting asks: files sealed before the code-page rule keep opening).
SealPasswordStatus CheckSealPassword(std::u16string_view password);
// What sealing asks of a password given once (tessaro-cli reading standard input): the length
// rule, then every character must be kept as typed by the conversion to the Western code page.
SealPasswordStatus CheckNewSealPassword(std::u16string_view password);
// What sealing asks when the password was typed twice: the retype must match first, then as
// CheckNewSealPassword.
SealPasswordStatus CheckSealPassword(std::u16string_view password, std::u16string_view retype);

}  // namespace tessaro
