/*
 * Passes the error code, zero included, to WindowsErrorText for its wording.
 */
#include "file_result.h"
#include "windows_text.h"

namespace tessaro {

std::string SystemReason(int error) {
    return WindowsErrorText(static_cast<unsigned long>(error));
}

}  // namespace tessaro
