// The rule a master password must meet, in the window and tessaro-cli alike.
#pragma once

#include <string_view>

namespace tessaro {

enum class MasterPasswordStatus {
    Accepted,
    // A character is outside Windows-1252 or changed by best fit, so the password hashes like a
    // simpler one ("мойсекрет" like "?????????", the same as "абвгдежзи"): refused, never warned
    // about only. Typing the characters it is hashed as gives the passwords made with it before.
    NotInCodePage,
};

// What derive asks of a master password (an empty one is no master password, and accepted).
MasterPasswordStatus CheckMasterPassword(std::u16string_view master);

}  // namespace tessaro
