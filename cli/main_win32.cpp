#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "cli_app.h"
#include "clipboard_clearer.h"
#include "process_guard.h"
#include "secure_wipe.h"
#include "windows_text.h"

namespace {

// Standard output or error through a buffer that is wiped (it holds the password printed). A
// console is written as UTF-16, so that every character shows whatever the console's code page;
// a pipe or file gets the UTF-8 bytes as they are, as on Linux. Every failure is seen.
class HandleOutputBuffer : public std::streambuf {
public:
    explicit HandleOutputBuffer(DWORD which) : handle_(GetStdHandle(which)) {
        DWORD mode = 0;
        console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
                   GetConsoleMode(handle_, &mode) != 0;
        buffer_.str().resize(16384);
        setp(buffer_.str().data(), buffer_.str().data() + buffer_.size());
    }
    ~HandleOutputBuffer() override { Flush(true); }
    bool IsConsole() const { return console_; }
    DWORD error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (Flush(false) != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Flush(true); }

private:
    // Writes what is buffered. Towards a console a character cut in two by the end of the
    // buffer waits for its other bytes, unless this is the end.
    int Flush(bool all) {
        auto pending = static_cast<std::size_t>(pptr() - pbase());
        std::size_t keep = 0;
        if (console_ && !all) keep = IncompleteTail(pbase(), pending);
        pending -= keep;
        if (error_ == 0 && pending > 0) Write(pbase(), pending);
        std::copy(pbase() + pending, pbase() + pending + keep, pbase());
        tessaro::SecureWipe(pbase() + keep, pending);
        setp(pbase(), epptr());
        pbump(static_cast<int>(keep));
        return error_ == 0 ? 0 : -1;
    }

    // How many bytes at the end of [data, data + size) begin a UTF-8 sequence not yet complete.
    static std::size_t IncompleteTail(const char* data, std::size_t size) {
        for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
            const auto byte = static_cast<unsigned char>(data[size - back]);
            if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
        return 0;
    }

    void Write(const char* data, std::size_t size) {
        if (console_) {
            std::wstring wide = tessaro::WideFromUtf8(std::string_view(data, size));
            std::size_t done = 0;
            while (done < wide.size()) {
                DWORD put = 0;
                if (!WriteConsoleW(handle_, wide.data() + done,
                                   static_cast<DWORD>(wide.size() - done), &put, nullptr) ||
                    put == 0) {
                    error_ = GetLastError();
                    break;
                }
                done += put;
            }
            tessaro::SecureWipe(wide);
            return;
        }
        std::size_t done = 0;
        while (done < size) {
            DWORD put = 0;
            if (!WriteFile(handle_, data + done, static_cast<DWORD>(size - done), &put, nullptr) ||
                put == 0) {
                error_ = GetLastError();
                if (error_ == 0) error_ = ERROR_WRITE_FAULT;
                break;
            }
            done += put;
        }
    }

    HANDLE handle_;
    bool console_ = false;
    DWORD error_ = 0;
    tessaro::SecretString buffer_;
};

}  // namespace

// The arguments come as UTF-16, as Windows keeps them, and go on as UTF-8.
int wmain(int argc, wchar_t** argv) {
    tessaro::HardenProcess();
    // Whatever still goes through the C runtime's streams passes bytes as they are: text mode
    // would turn "\n" into "\r\n" and stop reading at byte 0x1A.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(tessaro::Utf8FromWide(argv[i]));
    if (!args.empty() && args[0] == tessaro::kClipboardClearerArgument) {
        args.erase(args.begin());
        return tessaro::RunClipboardClearer(args);
    }
    int status;
    {
        HandleOutputBuffer errBuffer(STD_ERROR_HANDLE);
        std::ostream err(&errBuffer);
        // Each message shows as it is written, as an unbuffered standard error would.
        err.setf(std::ios::unitbuf);
        {
            HandleOutputBuffer outBuffer(STD_OUTPUT_HANDLE);
            std::ostream out(&outBuffer);
            const std::unique_ptr<tessaro::SecretSource> secrets = tessaro::StandardInputSecrets();
            status = tessaro::RunCli(args, {out, err, *secrets, errBuffer.IsConsole()});
            out.flush();
            if (status != tessaro::kExitError && outBuffer.error() != 0) {
                err << "tessaro-cli: "
                    << tessaro::OutputFailureMessage(static_cast<int>(outBuffer.error())) << '\n';
                status = tessaro::kExitError;
            }
        }
        err.flush();
    }
    return status;
}
