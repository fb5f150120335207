/*
 * Builds the wording of limits from their constants, so the text follows a changed value.
 */
#include "input_limits.h"

namespace tessaro {

std::string PasswordLengthRange() {
    return std::to_string(kMinPasswordLength) + " to " + std::to_string(kMaxPasswordLength);
}

std::string ClipSecondsRange() {
    // The lower bound is a literal, unlike the maximum.
    return "1 to " + std::to_string(kMaxClipSeconds);
}

std::string SecretTooLongMessage(const std::string& what) {
    return "the " + what + " is longer than " + std::to_string(kMaxSecretBytes) + " bytes";
}

}  // namespace tessaro
