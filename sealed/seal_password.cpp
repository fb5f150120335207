/*
 * Reduces a password to one status, stopping at the first refusal: retype, then length, then code
 * page. The two-argument overload hands over to CheckNewSealPassword, which calls the one-argument
 * overload, so the length limits are tested in one place only. No state is kept between calls.
 */
#include "seal_password.h"

#include "ansi_text.h"

namespace tessaro {

SealPasswordStatus CheckSealPassword(std::u16string_view password) {
    // Sizes count UTF-16 units, so a character stored as a surrogate pair counts twice. A password
    // exactly at either limit is accepted.
    if (password.size() < static_cast<std::size_t>(kMinSealPasswordLength))
        return SealPasswordStatus::TooShort;
    if (password.size() > static_cast<std::size_t>(kMaxSealPasswordLength))
        return SealPasswordStatus::TooLong;
    return SealPasswordStatus::Accepted;
}

SealPasswordStatus CheckSealPassword(std::u16string_view password, std::u16string_view retype) {
    // The comparison is unit by unit without normalization: a precomposed "é" does not match "e"
    // plus a combining accent.
    if (password != retype) return SealPasswordStatus::Mismatch;
    return CheckNewSealPassword(password);
}

SealPasswordStatus CheckNewSealPassword(std::u16string_view password) {
    const SealPasswordStatus length = CheckSealPassword(password);
    // Length is reported first, so three Cyrillic letters give TooShort, not NotInCodePage.
    if (length != SealPasswordStatus::Accepted) return length;
    if (AnsiConversionChanges(password)) return SealPasswordStatus::NotInCodePage;
    return SealPasswordStatus::Accepted;
}

const char* SealPasswordMessage(SealPasswordStatus status) {
    switch (status) {
        case SealPasswordStatus::Accepted:
            return "";
        case SealPasswordStatus::Mismatch:
            return "The passwords you entered do not match.";
        case SealPasswordStatus::TooShort:
            return "Your password must be at least 6 characters long.";
        case SealPasswordStatus::TooLong:
            // The words the dialogs' field limit uses, with the limit filled in.
            return "Enter no more than 64 characters.";
        case SealPasswordStatus::NotInCodePage:
            // Names no character: the message must not show a piece of the password.
            return "This password has characters that are not in the Western code page "
                   "(Windows-1252). They would be replaced by \"?\" or a similar plain character "
                   "before the keyfile is sealed, so the password would be weaker than it looks. "
                   "Use only letters, digits and signs from that code page.";
    }
    // Reached only by a value outside the enum.
    return "";
}

}  // namespace tessaro
