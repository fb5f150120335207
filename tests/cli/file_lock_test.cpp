// The real tessaro-cli against a file another process holds locked: it says that it waits, gives
// up after the bound with the busy status and changes nothing, goes on once the lock comes free,
// and ends cleanly on Ctrl-C while it waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "run_program.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

std::string CliPath() {
    const char* other = std::getenv("TESSARO_CLI_UNDER_TEST");
    return other != nullptr ? other : TESSARO_CLI_PATH;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Holds a lock on a file for its lifetime, through a descriptor of this process: the program
// under test opens the file itself, so the lock is another program's to it.
class HeldLock {
public:
    HeldLock(const std::filesystem::path& path, int operation)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << path;
        EXPECT_EQ(::flock(fd_, operation | LOCK_NB), 0) << path;
    }
    ~HeldLock() { Release(); }
    void Release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        keyfile_ = dir_.Write("key", test::PatternBytes(60'000, 3));
        host_ = dir_.Write("host", test::PatternBytes(5'000, 4));
        sealed_ = dir_.Write("sealed", test::PatternBytes(5'000, 5));
        // A sealed keyfile to mount, made before any lock is taken.
        const test::ProgramResult made = test::RunProgram(Cli(
            {"seal", "--keyfile", keyfile_.string(), "--host", sealed_.string()}, "secret-1\n"));
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    // The wait is said after 0.3 s and given up after 1.5 s here; the program's own times are
    // longer.
    test::ProgramRun Cli(std::vector<std::string> args, std::string input = "",
                         const char* times = "300,1500") {
        test::ProgramRun run;
        run.argv = {CliPath()};
        run.argv.insert(run.argv.end(), args.begin(), args.end());
        run.input = std::move(input);
        run.beforeExec = [times] {
            ::setenv("TESSARO_TEST_LOCK_WAIT", times, 1);
            ::alarm(20);
        };
        return run;
    }
    std::string Waiting(const std::filesystem::path& file) {
        return "tessaro-cli: Waiting for another program that is using '" + file.string() +
               "'\u2026\n";
    }
    test::TempDir dir_;
    std::filesystem::path keyfile_, host_, sealed_;
};

TEST_F(FileLockTest, SaysItWaitsThenGivesUpBusyAndChangesNothing) {
    const std::string k = keyfile_.string();
    const std::string s = sealed_.string();
    struct Case {
        const char* what;
        std::filesystem::path locked;
        int operation;
        std::vector<std::string> args;
        std::string input;
        const char* role;
    };
    const Case cases[] = {
        {"derive, keyfile held", keyfile_, LOCK_EX, {"derive", "-k", k, "-s", "x"}, "", "keyfile"},
        {"tabula, keyfile held", keyfile_, LOCK_EX, {"tabula", "-k", k}, "", "keyfile"},
        {"fingerprint, keyfile held", keyfile_, LOCK_EX, {"fingerprint", "-k", k}, "", "keyfile"},
        {"derive, sealed file held",
         sealed_,
         LOCK_EX,
         {"derive", "--sealed", s, "-s", "x"},
         "secret-1\n",
         "sealed file"},
        {"seal, host held shared",
         host_,
         LOCK_SH,
         {"seal", "--keyfile", k, "--host", host_.string()},
         "secret-1\n",
         "host file"},
        {"seal, keyfile held",
         keyfile_,
         LOCK_EX,
         {"seal", "--keyfile", k, "--host", host_.string()},
         "secret-1\n",
         "keyfile"},
    };
    const std::string hostBefore = ReadAll(host_);
    for (const Case& c : cases) {
        const HeldLock lock(c.locked, c.operation);
        const test::ProgramResult r = test::RunProgram(Cli(c.args, c.input));
        EXPECT_EQ(r.exitCode, 1) << c.what << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(r.err, Waiting(c.locked) + "tessaro-cli: " + c.role + " '" + c.locked.string() +
                             "': Another program is using the file. Nothing was changed; try "
                             "again when it has finished.\n")
            << c.what;
        EXPECT_EQ(ReadAll(host_), hostBefore) << c.what;
    }
}

TEST_F(FileLockTest, GoesOnOnceTheLockComesFree) {
    const test::ProgramResult free =
        test::RunProgram(Cli({"derive", "-k", keyfile_.string(), "-s", "x"}));
    ASSERT_EQ(free.exitCode, 0) << free.err;
    EXPECT_EQ(free.err, "");

    HeldLock lock(keyfile_, LOCK_EX);
    const test::StartedProgram started =
        test::StartProgram(Cli({"derive", "-k", keyfile_.string(), "-s", "x"}, "", "100,10000"));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    lock.Release();
    const test::ProgramResult r = test::WaitProgram(started);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, free.out);
    EXPECT_EQ(r.err, Waiting(keyfile_));
}

// Ctrl-C while a seal waits for its host: the program ends as the signal asks, and neither the
// host nor a new host file is left changed.
TEST_F(FileLockTest, InterruptWhileWaitingChangesNothing) {
    const std::filesystem::path fresh = dir_.path() / "fresh";
    for (const std::filesystem::path& locked : {host_, keyfile_}) {
        const std::string hostBefore = ReadAll(host_);
        const HeldLock lock(locked, LOCK_EX);
        const std::filesystem::path target = locked == host_ ? host_ : fresh;
        const test::StartedProgram started = test::StartProgram(
            Cli({"seal", "--keyfile", keyfile_.string(), "--host", target.string()}, "secret-1\n",
                "100,10000"));
        ASSERT_EQ(::write(started.input, "secret-1\n", 9), 9);
        ::close(started.input);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(started.pid, SIGINT);
        const test::ProgramResult r = test::WaitProgram(started);
        EXPECT_EQ(r.signal, SIGINT) << locked << ": " << r.err;
        EXPECT_EQ(r.err, Waiting(locked));
        EXPECT_EQ(ReadAll(host_), hostBefore);
        EXPECT_FALSE(std::filesystem::exists(fresh));
    }
}

}  // namespace
}  // namespace tessaro
