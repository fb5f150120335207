// The real tessaro-cli against real input, output and signals: what the in-process tests cannot
// see (the standard streams themselves, the process's own state).
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "run_program.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::ProgramResult;
using test::ProgramRun;

// The binary under test; TESSARO_CLI_UNDER_TEST points the tests at another build.
std::string CliPath() {
    const char* other = std::getenv("TESSARO_CLI_UNDER_TEST");
    return other != nullptr ? other : TESSARO_CLI_PATH;
}

// Every line of standard error starts with the program's name, or is a usage line.
bool AllLinesPrefixed(const std::string& err) {
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = err.find('\n', start);
        const std::string line = err.substr(start, end - start);
        if (!line.starts_with("tessaro-cli: ") && !line.starts_with("usage: ") &&
            !line.starts_with("    "))
            return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

class CliBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        keyfile_ = dir_.Write("key", test::PatternBytes(60'000, 3)).string();
        host_ = (dir_.path() / "host").string();
    }
    ProgramRun Cli(std::vector<std::string> args) {
        ProgramRun run;
        run.argv = {CliPath()};
        run.argv.insert(run.argv.end(), args.begin(), args.end());
        // Nothing the program does may take long: a program that blocks is ended by the alarm.
        run.beforeExec = [] { ::alarm(20); };
        return run;
    }
    test::TempDir dir_;
    std::string keyfile_, host_;
};

TEST_F(CliBinaryTest, InputAndOutputFaults) {
    const std::filesystem::path fifo = dir_.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        ProgramRun run;
        int status;
        std::string err;  // the start of the message
    };
    const auto derive = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"derive", "--keyfile", keyfile_, "--site", "a"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Cli(args);
    };
    const auto withInput = [](ProgramRun run, std::string input) {
        run.input = std::move(input);
        return run;
    };
    const auto withInputFile = [](ProgramRun run, std::string file) {
        run.inputFile = std::move(file);
        return run;
    };
    const auto withOutput = [](ProgramRun run, std::string file) {
        run.outputFile = std::move(file);
        return run;
    };
    ProgramRun closedOut = derive({});
    closedOut.closeOutput = true;
    const std::string seal[] = {"seal", "--keyfile", keyfile_, "--host"};
    const std::filesystem::path dangling = dir_.path() / "dangling";
    std::filesystem::create_symlink(dir_.path() / "nowhere", dangling);
    std::vector<Case> cases = {
        {"six NULs as seal password",
         withInput(Cli({seal[0], seal[1], seal[2], seal[3], host_}), std::string(6, '\0') + "\n"),
         1, "tessaro-cli: the password contains a NUL character"},
        {"master: empty input", withInputFile(derive({"--master"}), "/dev/null"), 1,
         "tessaro-cli: no master password"},
        {"master: closed input", derive({"--master"}), 1, "tessaro-cli: no master password"},
        {"master: endless line", withInputFile(derive({"--master"}), "/dev/zero"), 1,
         "tessaro-cli: the master password line is longer than 4096 bytes"},
        {"output to a full device", withOutput(derive({}), "/dev/full"), 1,
         "tessaro-cli: the output could not be written (No space left on device)\n"},
        {"tables to a full device", withOutput(Cli({"tabula", "--keyfile", keyfile_}), "/dev/full"),
         1, "tessaro-cli: the output could not be written (No space left on device)\n"},
        {"closed output", closedOut, 1,
         "tessaro-cli: the output could not be written (Bad file descriptor)\n"},
        {"site of 129", Cli({"derive", "--keyfile", keyfile_, "--site", std::string(129, 's')}), 2,
         "tessaro-cli: derive: --site: Enter no more than 128 characters."},
        {"unknown subcommand", Cli({"drive"}), 2, "tessaro-cli: unknown subcommand 'drive'"},
        {"length not a number", derive({"--length", "abc"}), 2,
         "tessaro-cli: derive: --length must be a whole number"},
        {"folder as keyfile", Cli({"derive", "--keyfile", dir_.path().string(), "--site", "a"}), 1,
         "tessaro-cli: keyfile '" + dir_.path().string() + "': The path is not a regular file"},
        {"pipe as keyfile",
         withInput(Cli({seal[0], seal[1], fifo.string(), seal[3], host_}), "secret-1\n"), 1,
         "tessaro-cli: keyfile '" + fifo.string() + "': The path is not a regular file"},
        {"pipe as host",
         withInput(Cli({seal[0], seal[1], seal[2], seal[3], fifo.string()}), "secret-1\n"), 1,
         "tessaro-cli: host file '" + fifo.string() + "': The destination is not a regular file"},
        {"/dev/null as host",
         withInput(Cli({seal[0], seal[1], seal[2], seal[3], "/dev/null"}), "secret-1\n"), 1,
         "tessaro-cli: host file '/dev/null': The destination is not a regular file"},
        {"link to nothing as host",
         withInput(Cli({seal[0], seal[1], seal[2], seal[3], dangling.string()}), "secret-1\n"), 1,
         "tessaro-cli: host file '" + dangling.string() +
             "': The destination file could not be opened for writing. (No such file or "
             "directory)\n"},
        {"/dev/full as host",
         withInput(Cli({seal[0], seal[1], seal[2], seal[3], "/dev/full"}), "secret-1\n"), 1,
         "tessaro-cli: host file '/dev/full': The destination is not a regular file"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = test::RunProgram(c.run);
        EXPECT_TRUE(r.exited) << c.what << ": signal " << r.signal;
        EXPECT_EQ(r.exitCode, c.status) << c.what << ": " << r.err;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.what;
        EXPECT_TRUE(AllLinesPrefixed(r.err)) << c.what << ": " << r.err;
        if (c.status != 0) {
            EXPECT_EQ(r.out, "") << c.what;
        }
        EXPECT_FALSE(std::filesystem::exists(host_)) << c.what;
    }
    // "help" works, and an empty master line is an empty master password.
    ProgramResult r = test::RunProgram(Cli({"help"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: tessaro-cli derive"), std::string::npos);
    r = test::RunProgram(withInput(derive({"--master"}), "\n"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, test::RunProgram(derive({})).out);
}

// With core files allowed, a crash while the master password is awaited writes no core: the
// program has made itself non-dumpable and set its own core limit to 0.
// An implementation variable with a value it does not know is said, with the values that work,
// and the command still works.
TEST_F(CliBinaryTest, UnknownImplementationIsSaid) {
    for (const char* variable : {"TESSARO_AES_IMPL", "TESSARO_SUMS_IMPL"}) {
        ProgramRun run = Cli({"seal", "-k", keyfile_, "--host", host_});
        run.input = "secret-1\n";
        run.beforeExec = [variable] {
            ::setenv(variable, "bogus", 1);
            ::alarm(20);
        };
        const ProgramResult r = test::RunProgram(run);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::string said = std::string(variable) +
                                 ": warning: 'bogus' is not a known value; the values this "
                                 "processor runs are ";
        EXPECT_EQ(r.err.substr(0, said.size()), said) << r.err;
        EXPECT_NE(
            r.err.find(std::string_view(variable) == "TESSARO_AES_IMPL" ? "table, ct" : "portable"),
            std::string::npos)
            << r.err;
        std::filesystem::remove(host_);
    }
}

TEST_F(CliBinaryTest, NoCoreFileAndNoCoreLimit) {
    ProgramRun run = Cli({"derive", "--keyfile", keyfile_, "--site", "a", "--master"});
    run.coreLimit = RLIM_INFINITY;
    run.workingDir = dir_.path().string();
    run.input = "";  // a pipe the test keeps open: the program waits at the prompt
    const test::StartedProgram started = test::StartProgram(run);
    ASSERT_GT(started.pid, 0);
    // Wait until it has started and set its limits, soft and hard (AddressSanitizer sets the soft
    // one to 0 by itself at start-up, so that alone does not show the program got there).
    constexpr std::string_view kNoCores = "Max core file size        0                    0";
    std::string limits;
    for (int i = 0; i < 200; ++i) {
        std::ifstream in("/proc/" + std::to_string(started.pid) + "/limits");
        limits.assign(std::istreambuf_iterator<char>(in), {});
        std::ifstream cmd("/proc/" + std::to_string(started.pid) + "/cmdline");
        const std::string cmdline(std::istreambuf_iterator<char>(cmd), {});
        if (cmdline.find("--master") != std::string::npos &&
            limits.find(kNoCores) != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(started.pid, SIGABRT);
    ::close(started.input);
    const ProgramResult r = test::WaitProgram(started);
    EXPECT_NE(limits.find(kNoCores), std::string::npos) << limits;
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_FALSE(r.coreDumped);
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        EXPECT_EQ(entry.path().filename().string().find("core"), std::string::npos) << entry.path();
}

// Another process of the same user cannot attach to the program waiting for a secret.
TEST_F(CliBinaryTest, SameUserCannotAttach) {
    ProgramRun run = Cli({"derive", "--keyfile", keyfile_, "--site", "a", "--master"});
    run.input = "";       // kept open: the program waits at the prompt
    run.asNobody = true;  // as root, both sides drop to "nobody", as root may attach to anything
    const test::StartedProgram started = test::StartProgram(run);
    ASSERT_GT(started.pid, 0);
    // Attach once the program runs (its command line is there) and has had time to start.
    for (int i = 0; i < 200; ++i) {
        std::ifstream cmd("/proc/" + std::to_string(started.pid) + "/cmdline");
        if (std::string(std::istreambuf_iterator<char>(cmd), {}).find("--master") !=
            std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const pid_t tracer = ::fork();
    if (tracer == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        if (::ptrace(PTRACE_ATTACH, started.pid, nullptr, nullptr) == 0) {
            ::waitpid(started.pid, nullptr, 0);
            ::ptrace(PTRACE_DETACH, started.pid, nullptr, nullptr);
            ::_exit(1);
        }
        ::_exit(errno == EPERM ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(tracer, &status, 0), tracer);
    ::close(started.input);
    const ProgramResult r = test::WaitProgram(started);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: attached, 2: could not drop privileges, 3: another error";
    EXPECT_EQ(r.exitCode, 1) << r.err;  // no master line: the input ended
}

// The clipboard helper on its own, with no desktop to reach: its largest timeout and a password of
// its largest size get as far as looking for a desktop; one second or one byte more is refused,
// never taken or cut short.
TEST(ClipHelper, TakesItsLimitsAndRefusesMore) {
    const std::string helper =
        (std::filesystem::path(CliPath()).parent_path() / "tessaro-clip").string();
    if (!std::filesystem::exists(helper)) GTEST_SKIP() << "tessaro-clip is not built here";
    const std::string noDesktop = "there is no desktop session";
    const struct {
        const char* seconds;
        std::size_t bytes;
        std::string answer;  // how the helper's one line begins
    } cases[] = {
        {"86400", 8, noDesktop},
        {"86401", 8, "usage: tessaro-clip SECONDS (1 to 86400)"},
        {"0", 8, "usage: tessaro-clip SECONDS (1 to 86400)"},
        {"45", 4096, noDesktop},
        {"45", 4097, "the password is longer than 4096 bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.seconds) + " seconds, " + std::to_string(c.bytes) + " bytes");
        ProgramRun run;
        run.argv = {helper, c.seconds};
        run.input = std::string(c.bytes, 'p');
        run.beforeExec = [] {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::alarm(20);
        };
        const ProgramResult r = test::RunProgram(run);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.starts_with(c.answer)) << r.out;
    }
}

}  // namespace
}  // namespace tessaro
