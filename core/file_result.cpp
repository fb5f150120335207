/*
 * Turns file roles and system error codes into message text.
 */
#include "file_result.h"

namespace tessaro {

const char* FileRoleName(FileRole role) {
    switch (role) {
        case FileRole::Keyfile:
            return "keyfile";
        case FileRole::SealedFile:
            return "sealed file";
        case FileRole::Host:
            return "host file";
    }
    // Reached only by a value outside the enumerators; with no default label above, compilers can
    // warn about an unhandled role.
    return "file";
}

// SystemReason speaks for the system: system_reason_posix.cpp, system_reason_win32.cpp.

std::string WithSystemReason(std::string_view message, int error) {
    std::string text(message);
    if (error != 0) text.append(" (").append(SystemReason(error)).append(")");
    return text;
}

}  // namespace tessaro
