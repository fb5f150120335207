#include "seal_password.h"

namespace tessaro {

SealPasswordStatus CheckSealPassword(std::u16string_view password) {
    if (password.size() < static_cast<std::size_t>(kMinSealPasswordLength))
        return SealPasswordStatus::TooShort;
    if (password.size() > static_cast<std::size_t>(kMaxSealPasswordLength))
        return SealPasswordStatus::TooLong;
    return SealPasswordStatus::Accepted;
}

SealPasswordStatus CheckSealPassword(std::u16string_view password, std::u16string_view retype) {
    if (password != retype) return SealPasswordStatus::Mismatch;
    return CheckSealPassword(password);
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
    }
    return "";
}

}  // namespace tessaro
