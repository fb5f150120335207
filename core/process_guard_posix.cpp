/*
 * Fills closed standard descriptors, then marks the process non-dumpable and forbids core files.
 */
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "process_guard.h"

namespace tessaro {

void HardenProcess() {
    // Upward order matters: open returns the lowest free number, which is then normally fd itself.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != fd) ::close(held);  // a lower number was free: leave it
        }
    }
#if defined(PR_SET_DUMPABLE)
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
}

}  // namespace tessaro
