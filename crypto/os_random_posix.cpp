/*
 * Fills the caller's buffer from getrandom, looping until it is full.
 */
#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

#include "os_random.h"

namespace tessaro {

void FillOsRandom(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            std::abort();
        }
        // A large request can return short, so the next call resumes after these bytes.
        done += static_cast<std::size_t>(got);
    }
}

}  // namespace tessaro
