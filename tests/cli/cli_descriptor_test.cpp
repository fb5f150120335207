// The CLI reading its secrets from a real descriptor: a read that fails and what is wiped after
// reading from a pipe. Linux only: the failure is injected into read(2).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "cli_fixture.h"
#include "read_failure.h"
#include "secret_input_posix.h"
#include "wipe_recorder.h"

namespace tessaro {
namespace {

// A secret whose read fails (an I/O error on the descriptor) is an error that says so, with the
// system's reason, never taken for the end of the input.
TEST_F(CliTest, FailedSecretReadSaysWhy) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "pw-123456\n", 10), 10);
    ::close(fds[1]);
    FdSecretSource secrets(fds[0]);
    std::ostringstream out, err;
    int status;
    {
        const test::ReadFailure failure(fds[0], EIO);
        status = RunCli({"derive", "--sealed", keyfile_, "--site", "a"}, {out, err, secrets});
    }
    ::close(fds[0]);
    EXPECT_EQ(status, kExitError);
    EXPECT_EQ(err.str(), "tessaro-cli: the password could not be read (Input/output error)\n");
    EXPECT_EQ(out.str(), "");
}

// Every secret the CLI held is wiped before it ends, on an error path too: the lines read from a
// real pipe, their UTF-16 forms, the tables and the password printed.
TEST_F(CliTest, EverySecretIsWipedBeforeTheCommandEnds) {
    const std::string host = (dir_.path() / "host").string();
    ASSERT_EQ(RunTool({"seal", "--keyfile", keyfile_, "--host", host}, "Cli-Seal-Pw1\n").status, 0);
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "error path" : "success");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const std::string input = "Cli-Seal-Pw1\nCli-Master-Pw2\n";
        ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        ::close(fds[1]);
        FdSecretSource secrets(fds[0]);
        std::ostringstream out, err;
        test::WipeRecorder wiped;
        wiped.Watch("seal password line", std::string("Cli-Seal-Pw1"));
        wiped.Watch("seal password, UTF-16", std::u16string_view(u"Cli-Seal-Pw1"));
        wiped.Watch("master line", std::string("Cli-Master-Pw2"));
        wiped.Watch("master, UTF-16", std::u16string_view(u"Cli-Master-Pw2"));
        if (!failing) {
            wiped.Watch("tables", std::string(pool_.symbols.data(), 64));
            wiped.Watch("password printed", Expected(u"x", u"Cli-Master-Pw2", u"").substr(0, 15));
        }
        // The failing run reads both secrets, then cannot write its output.
        if (failing) out.setstate(std::ios::badbit);
        const std::vector<std::string> args = {"derive", "--sealed", host,
                                               "--site", "x",        "--master"};
        const int status = RunCli(args, {out, err, secrets});
        ::close(fds[0]);
        EXPECT_EQ(status, failing ? 1 : 0) << err.str();
        EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tessaro
