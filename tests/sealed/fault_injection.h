// Injected failures of write(2) and pread(2) in this test program: the program's own calls go
// through these first, so a test can fail one at the exact point it wants, on a real file.
#pragma once

#include <sys/types.h>

#include <functional>

namespace tessaro::test {

// The next write to a file descriptor above 2 writes at most `partial` bytes for real; the
// write after it runs `before` (if any) and then fails with `error`.
void FailNextWrite(std::size_t partial, int error, std::function<void()> before = {});

// The next fdatasync fails with `error` (the data did not reach the device).
void FailNextFdatasync(int error);

// Every pread from `offset` fails with `error` until the returned guard goes.
class PreadFailure {
public:
    PreadFailure(off_t offset, int error);
    ~PreadFailure();
    PreadFailure(const PreadFailure&) = delete;
    PreadFailure& operator=(const PreadFailure&) = delete;
};

// Clears any armed failure.
void ClearInjectedFaults();

}  // namespace tessaro::test
