/*
 * Reports the first rule a seal password breaks, in the order retype, length, code page, each
 * wider check calling the narrower one.
 */
#include "seal_password.h"

#include "ansi_text.h"

namespace tessaro {

SealPasswordStatus CheckSealPassword(std::u16string_view password) {
    // Counts UTF-16 units, so a character above U+FFFF counts as two; both limits are themselves
    // accepted.
    if (password.size() < static_cast<std::size_t>(kMinSealPasswordLength))
        return SealPasswordStatus::TooShort;
    if (password.size() > static_cast<std::size_t>(kMaxSealPasswordLength))
        return SealPasswordStatus::TooLong;
    return SealPasswordStatus::Accepted;
}

SealPasswordStatus CheckSealPassword(std::u16string_view password, std::u16string_view retype) {
    if (password != retype) return SealPasswordStatus::Mismatch;
    return CheckNewSealPassword(password);
}

SealPasswordStatus CheckNewSealPassword(std::u16string_view password) {
    const SealPasswordStatus length = CheckSealPassword(password);
    if (length != SealPasswordStatus::Accepted) return length;
    // Runs only once the length passes, so a too short password outside the code page gives
    // TooShort.
    if (AnsiConversionChanges(password)) return SealPasswordStatus::NotInCodePage;
    return SealPasswordStatus::Accepted;
}

}  // namespace tessaro
