// Injected failures of read(2) in this test program: its own calls go through this first, so a
// test can make reading one descriptor fail as a failing device would.
#pragma once

namespace tessaro::test {

// Every read from `fd` fails with `error` until the guard goes.
class ReadFailure {
public:
    ReadFailure(int fd, int error);
    ~ReadFailure();
    ReadFailure(const ReadFailure&) = delete;
    ReadFailure& operator=(const ReadFailure&) = delete;
};

}  // namespace tessaro::test
