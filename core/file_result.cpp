#include "file_result.h"

#include <cstring>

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
    return "file";
}

const char* FileBusyMessage() {
    return "Another program is using the file. Nothing was changed; try again when it has "
           "finished.";
}

std::string SystemReason(int error) {
    if (error == 0) return {};
    // The GNU strerror_r returns its text, which may not be in `buffer`.
    char buffer[256] = {};
    return ::strerror_r(error, buffer, sizeof buffer);
}

std::string WithSystemReason(std::string_view message, int error) {
    std::string text(message);
    if (error != 0) text.append(" (").append(SystemReason(error)).append(")");
    return text;
}

}  // namespace tessaro
