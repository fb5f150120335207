/*
 * Runs RunCli with standard output going through a buffer that wipes its bytes after each write
 * attempt, and turns an output failure into a message and an error status. HardenProcess comes
 * before the arguments are copied. The inner block ends before standard output is closed, so the
 * buffer's destructor can still write what is left.
 */
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <memory>
#include <streambuf>

#include "cli_app.h"
#include "process_guard.h"
#include "secure_wipe.h"
#include "write_all_posix.h"

namespace {

// Standard output through a buffer that is wiped (it holds the password printed), written with
// write(2) so that every failure is seen.
class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd) : fd_(fd) {
        // The size must not change after this: setp keeps raw pointers into the string, and a
        // regrowth would leave them dangling.
        buffer_.str().resize(16384);
        setp(buffer_.str().data(), buffer_.str().data() + buffer_.size());
    }
    ~FdOutputBuffer() override { sync(); }
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        // A successful sync empties the buffer, so the character that did not fit has room at
        // pptr().
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        const auto pending = static_cast<std::size_t>(pptr() - pbase());
        // After the first failure nothing more is written and error_ keeps that first errno, but
        // pending bytes are still wiped and dropped.
        if (error_ == 0 && tessaro::WriteAll(fd_, pbase(), pending) != pending) error_ = errno;
        tessaro::SecureWipe(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(pbase(), epptr());
        return error_ == 0 ? 0 : -1;
    }

private:
    int fd_;
    int error_ = 0;
    tessaro::SecretString buffer_;
};

}  // namespace

int main(int argc, char** argv) {
    tessaro::HardenProcess();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status;
    {
        FdOutputBuffer outBuffer(STDOUT_FILENO);
        std::ostream out(&outBuffer);
        const std::unique_ptr<tessaro::SecretSource> secrets = tessaro::StandardInputSecrets();
        status = tessaro::RunCli(args, {out, std::cerr, *secrets, ::isatty(STDERR_FILENO) == 1,
                                        [&] { return outBuffer.error(); }});
        if (status != tessaro::kExitError && outBuffer.error() != 0) {
            std::cerr << "tessaro-cli: " << tessaro::OutputFailureMessage(outBuffer.error())
                      << '\n';
            status = tessaro::kExitError;
        }
    }
    // A write the file system delays can still fail at close.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF && status == tessaro::kExitDone) {
        std::cerr << "tessaro-cli: " << tessaro::OutputFailureMessage(errno) << '\n';
        status = tessaro::kExitError;
    }
    std::cerr.flush();
    return status;
}
