#include <string.h>

#include "file_result.h"

namespace tessaro {
namespace {

// strerror_r comes in two kinds: the GNU one returns its text, which may not be in `buffer`; the
// POSIX one fills `buffer` and returns 0. Each overload takes what its kind returns.
[[maybe_unused]] const char* ReasonText(const char* returned, const char*) {
    return returned;
}
[[maybe_unused]] const char* ReasonText(int returned, const char* buffer) {
    return returned == 0 ? buffer : "Unknown error";
}

}  // namespace

std::string SystemReason(int error) {
    if (error == 0) return {};
    char buffer[256] = {};
    return ReasonText(::strerror_r(error, buffer, sizeof buffer), buffer);
}

}  // namespace tessaro
