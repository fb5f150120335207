// The real program, held at an exact point of its file work by a preloaded library, while the
// test does what an unlucky user's machine does there: sends Ctrl-C or a logout's signal in the
// middle of a seal, starts a mount, replaces the keyfile or the host. Nothing here waits for a
// time to pass: each step waits for the program to reach the point, or to block on a lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "run_program.h"
#include "sealed_test_util.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::Bytes;
using test::PatternBytes;
using test::ReadAll;
using test::TempDir;

constexpr const char* kSealPassword = "secret-1";
constexpr std::size_t kLargeKeyfile = 4 * 1024 * 1024;

// Whether `pid` has ended (it stays a zombie until waited for).
bool Ended(int pid) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Polls until `done` holds or `pid` ends; false when it ended first (or after a minute).
template <class Condition>
bool WaitUntil(int pid, Condition done) {
    for (int i = 0; i < 60'000; ++i) {
        if (done()) return true;
        if (Ended(pid)) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Whether the started program says it waits for a file that another holds (said at once here,
// see Start).
bool SaysItWaits(const test::StartedProgram& started) {
    std::ifstream err(started.errFile);
    const std::string said{std::istreambuf_iterator<char>(err), {}};
    return said.find(": Waiting for another program that is using '") != std::string::npos;
}

// Where the preloaded library holds the program, and the files it and the test meet at.
struct Pause {
    std::string at;    // "open", "read" or "write"
    std::string path;  // the watched path; empty to watch `fd`
    int fd = -1;
    std::filesystem::path ready, go;

    Pause(const TempDir& dir, std::string point, std::string watched, int watchedFd = -1)
        : at(std::move(point)),
          path(std::move(watched)),
          fd(watchedFd),
          ready(dir.path() / ("ready-" + std::to_string(++count))),
          go(dir.path() / ("go-" + std::to_string(count))) {}

    // For the child, before exec: the library and its settings, and the interrupting signals at
    // their defaults (a non-interactive shell starts background jobs with SIGINT ignored).
    void Arm() const {
        ::setenv("LD_PRELOAD", TESSARO_PAUSE_SHIM, 1);
        ::setenv("TESSARO_PAUSE_AT", at.c_str(), 1);
        if (!path.empty()) ::setenv("TESSARO_PAUSE_PATH", path.c_str(), 1);
        if (fd >= 0) ::setenv("TESSARO_PAUSE_FD", std::to_string(fd).c_str(), 1);
        ::setenv("TESSARO_PAUSE_READY", ready.c_str(), 1);
        ::setenv("TESSARO_PAUSE_GO", go.c_str(), 1);
        // A sanitizer runtime would insist on being loaded first.
        std::string asan = "verify_asan_link_order=0";
        if (const char* old = std::getenv("ASAN_OPTIONS")) asan = std::string(old) + ":" + asan;
        ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(s, SIG_DFL);
    }
    bool Reached(int pid) const {
        return WaitUntil(pid, [&] { return std::filesystem::exists(ready); });
    }
    void Release() const { std::ofstream{go}; }

    static inline int count = 0;
};

test::StartedProgram Start(std::vector<std::string> args, const std::string& input,
                           const Pause* pause) {
    test::ProgramRun run;
    run.argv = {TESSARO_CLI_PATH};
    run.argv.insert(run.argv.end(), args.begin(), args.end());
    run.input = input;
    // A wait for another program's lock is said at once, so that tests see it.
    run.beforeExec = [pause] {
        ::setenv("TESSARO_TEST_LOCK_WAIT", "0,20000", 1);
        if (pause != nullptr) pause->Arm();
    };
    test::StartedProgram started = test::StartProgram(run);
    if (started.input >= 0) {
        (void)!::write(started.input, input.data(), input.size());
        ::close(started.input);
    }
    return started;
}

test::ProgramResult RunCli(std::vector<std::string> args, const std::string& input = "") {
    return test::WaitProgram(Start(std::move(args), input, nullptr));
}

// The password `derive` prints for the keyfile (or, with `input`, the sealed file).
std::string Password(const std::filesystem::path& file, const std::string& input = "") {
    const test::ProgramResult r = RunCli(
        {"derive", input.empty() ? "--keyfile" : "--sealed", file.string(), "--site", "a"}, input);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

void Overwrite(const std::filesystem::path& file, const Bytes& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// A seal of `keyfile` onto `host`, held at `pause`, sent `signal` there and let go on.
test::ProgramResult SealSignalled(const Pause& pause, const std::filesystem::path& keyfile,
                                  const std::filesystem::path& host, int signal) {
    const test::StartedProgram seal = Start(
        {"seal", "--keyfile", keyfile.string(), "--host", host.string()}, "secret-1\n", &pause);
    if (!pause.Reached(seal.pid)) ADD_FAILURE() << "the seal never reached the " << pause.at;
    ::kill(seal.pid, signal);
    pause.Release();
    const test::ProgramResult r = test::WaitProgram(seal);
    EXPECT_FALSE(r.exited) << "exit " << r.exitCode << ": " << r.err;
    EXPECT_EQ(r.signal, signal);
    return r;
}

// Ctrl-C, a logout, a closed terminal or Ctrl-\ while the trailer is half on the host: the host
// must be exactly as before (or, when the seal created it, gone), and the signal must still end
// the program as it would have.
TEST(Interruption, SignalDuringASealLeavesTheHostAsItWas) {
    TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(kLargeKeyfile, 21));
    const Bytes hostBytes = PatternBytes(5000, 22);
    const struct {
        int signal;
        bool fresh;  // the host does not exist before the seal
    } cases[] = {{SIGINT, false},  {SIGTERM, false}, {SIGHUP, false},
                 {SIGQUIT, false}, {SIGINT, true},   {SIGTERM, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.fresh ? ", new host" : ""));
        const auto host = dir.path() / "host";
        std::filesystem::remove(host);
        if (!c.fresh) dir.Write("host", hostBytes);
        const test::ProgramResult r =
            SealSignalled(Pause(dir, "write", host.string()), keyfile, host, c.signal);
        // What became of the host is said before the signal takes effect.
        EXPECT_NE(r.err.find(c.fresh ? "The new destination file was removed again."
                                     : "The destination file was left as it was."),
                  std::string::npos)
            << r.err;
        if (c.fresh) {
            EXPECT_FALSE(std::filesystem::exists(host));
        } else {
            EXPECT_EQ(ReadAll(host), hostBytes);
        }
    }
}

// A signal once the trailer is durable, while the seal reads it back for its fingerprint: the
// seal has happened, so the report says so, whole, and then the signal ends the program.
TEST(Interruption, SignalDuringTheReadBackReportsTheSeal) {
    TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(kLargeKeyfile, 33));
    const Bytes hostBytes = PatternBytes(5000, 34);
    const std::string fingerprintLine = [&] {
        const test::ProgramResult r = RunCli({"fingerprint", "--keyfile", keyfile.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out.substr(0, r.out.find('\n'));
    }();
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        const auto host = dir.Write("host", hostBytes);
        // The seal's only read of the host is the read-back.
        const test::ProgramResult r =
            SealSignalled(Pause(dir, "read", host.string()), keyfile, host, signal);
        EXPECT_NE(
            r.err.find(keyfile.string() + "' onto '" + host.string() + "'; " + fingerprintLine),
            std::string::npos)
            << r.err << "\nexpected: " << fingerprintLine;
        EXPECT_EQ(r.err.back(), '\n') << r.err;
        EXPECT_EQ(Password(host, "secret-1\n"), Password(keyfile));
    }
}

// The fingerprint a seal reports is the one its host gives back, not the keyfile's: with the
// host's last byte changed between the write and the read-back, no fingerprint can be shown.
TEST(Interruption, TheReportedFingerprintIsReadBackFromTheHost) {
    TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(70'000, 46));
    const auto host = dir.Write("host", PatternBytes(5000, 47));
    const Pause pause(dir, "read", host.string());
    const test::StartedProgram seal = Start(
        {"seal", "--keyfile", keyfile.string(), "--host", host.string()}, "secret-1\n", &pause);
    ASSERT_TRUE(pause.Reached(seal.pid));
    {
        const int fd = ::open(host.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::uint8_t zero = 0;
        ASSERT_EQ(::pwrite(fd, &zero, 1, static_cast<off_t>(std::filesystem::file_size(host) - 1)),
                  1);
        ::close(fd);
    }
    pause.Release();
    const test::ProgramResult r = test::WaitProgram(seal);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("(it could not be mounted back to show its fingerprint)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("fingerprint:"), std::string::npos) << r.err;
}

// A seal killed outright (SIGKILL, as a crash or a power cut would end it) leaves part of its
// trailer on the host. The next mount with the right password finds the earlier seal behind it,
// and says that a later seal did not open.
TEST(Interruption, SealKilledOutrightLeavesTheEarlierSealMountable) {
    TempDir dir;
    const auto earlier = dir.Write("earlier", PatternBytes(70'000, 37));
    const auto later = dir.Write("later", PatternBytes(kLargeKeyfile, 38));
    const auto host = dir.Write("host", PatternBytes(5000, 39));
    ASSERT_EQ(
        RunCli({"seal", "-k", earlier.string(), "--host", host.string()}, "secret-1\n").exitCode,
        0);
    const std::uintmax_t sealedSize = std::filesystem::file_size(host);
    const test::ProgramResult killed =
        SealSignalled(Pause(dir, "write", host.string()), later, host, SIGKILL);
    EXPECT_EQ(killed.err, "");
    ASSERT_GT(std::filesystem::file_size(host), sealedSize) << "nothing of the later seal is left";

    const test::ProgramResult mounted =
        RunCli({"derive", "--sealed", host.string(), "--site", "a"}, "secret-1\n");
    EXPECT_EQ(mounted.exitCode, 0) << mounted.err;
    EXPECT_EQ(mounted.out, Password(earlier));
    EXPECT_NE(mounted.err.find("tessaro-cli: warning: The sealed keyfile at the end of this file "
                               "does not open with this password: a later seal was cut off"),
              std::string::npos)
        << mounted.err;
    const auto fingerprint = [&](std::vector<std::string> args, const std::string& input) {
        const test::ProgramResult r = RunCli(std::move(args), input);
        return r.out.substr(0, r.out.find('\n'));
    };
    EXPECT_EQ(fingerprint({"fingerprint", "--sealed", host.string()}, "secret-1\n"),
              fingerprint({"fingerprint", "--keyfile", earlier.string()}, ""));
}

// Runs shell commands as root in a throwaway ext4 image mounted at `mountPoint`; empty when the
// machine cannot (not root, no loop devices, no mkfs.ext4), with the reason in `why`.
class Ext4Image {
public:
    Ext4Image(const TempDir& dir, std::string& why)
        : image_(dir.path() / "ext4.img"), mountPoint_(dir.path() / "ext4") {
        std::filesystem::create_directory(mountPoint_);
        const std::string make = "truncate -s 32M '" + image_.string() + "' && mkfs.ext4 -qF '" +
                                 image_.string() + "' >/dev/null 2>&1 && mount -o loop '" +
                                 image_.string() + "' '" + mountPoint_.string() + "' 2>/dev/null";
        mounted_ = ::geteuid() == 0 && std::system(make.c_str()) == 0;
        if (!mounted_)
            why = "cannot make and loop-mount an ext4 image here (needs root and /dev/loop*)";
    }
    ~Ext4Image() {
        if (mounted_) (void)std::system(("umount '" + mountPoint_.string() + "'").c_str());
    }
    Ext4Image(const Ext4Image&) = delete;
    Ext4Image& operator=(const Ext4Image&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Path() const { return mountPoint_; }

private:
    std::filesystem::path image_, mountPoint_;
    bool mounted_ = false;
};

// An append-only host (chattr +a) cannot be cut back: a signal mid-write leaves part of the
// trailer on it, and the program says so before the signal ends it.
TEST(Interruption, SignalOnAnAppendOnlyHostSaysWhatIsLeft) {
    TempDir dir;
    std::string why;
    const Ext4Image ext4(dir, why);
    if (!ext4.Mounted()) GTEST_SKIP() << why;
    const auto keyfile = dir.Write("key", PatternBytes(kLargeKeyfile, 35));
    const Bytes hostBytes = PatternBytes(5000, 36);
    const auto host = ext4.Path() / "host";
    {
        std::ofstream out(host, std::ios::binary);
        out.write(reinterpret_cast<const char*>(hostBytes.data()),
                  static_cast<std::streamsize>(hostBytes.size()));
    }
    ASSERT_EQ(std::system(("chattr +a '" + host.string() + "'").c_str()), 0);
    const test::ProgramResult r =
        SealSignalled(Pause(dir, "write", host.string()), keyfile, host, SIGTERM);
    (void)std::system(("chattr -a '" + host.string() + "'").c_str());
    EXPECT_NE(r.err.find("partly written data could not be removed"), std::string::npos) << r.err;
    const Bytes after = ReadAll(host);
    EXPECT_GT(after.size(), hostBytes.size());
    EXPECT_EQ(test::Slice(after, 0, hostBytes.size()), hostBytes);
}

// A mount started while a seal writes the host waits for the seal and reads the whole trailer.
TEST(Interruption, MountStartedDuringASealWaitsForIt) {
    TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(kLargeKeyfile, 23));
    const auto host = dir.Write("host", PatternBytes(60'000, 24));
    const std::string expected = Password(keyfile);

    const Pause pause(dir, "write", host.string());
    const test::StartedProgram seal = Start(
        {"seal", "--keyfile", keyfile.string(), "--host", host.string()}, "secret-1\n", &pause);
    ASSERT_TRUE(pause.Reached(seal.pid));
    const test::StartedProgram mount =
        Start({"derive", "--sealed", host.string(), "--site", "a"}, "secret-1\n", nullptr);
    EXPECT_TRUE(WaitUntil(mount.pid, [&] { return SaysItWaits(mount); }))
        << "the mount did not wait for the seal";
    pause.Release();
    EXPECT_EQ(test::WaitProgram(seal).exitCode, 0);
    const test::ProgramResult mounted = test::WaitProgram(mount);
    EXPECT_EQ(mounted.exitCode, 0) << mounted.err;
    EXPECT_EQ(mounted.out, expected);
    EXPECT_EQ(mounted.err, "tessaro-cli: Waiting for another program that is using '" +
                               host.string() + "'\u2026\n");
}

// A file replaced while the program opens or reads it, as an editor or a sync tool saves it: by
// renaming a new file over it, or by rewriting it in place. The result is the old file's, the
// new file's, or an error; never a mix of the two.
TEST(Interruption, FileReplacedWhileItIsRead) {
    TempDir dir;
    const Bytes oldKey = PatternBytes(60'000, 25), newKey = PatternBytes(120'000, 26);
    // Two sealed files for the mount: the old and the new keyfile, each sealed onto a host.
    const auto oldSealedKey = dir.Write("old-sealed-key", oldKey);
    const auto newSealedKey = dir.Write("new-sealed-key", newKey);
    const Bytes oldHost = PatternBytes(3000, 27), newHost = PatternBytes(4000, 28);
    const auto sealedOld = dir.Write("sealed-old", oldHost);
    const auto sealedNew = dir.Write("sealed-new", newHost);
    ASSERT_EQ(
        RunCli({"seal", "-k", oldSealedKey.string(), "--host", sealedOld.string()}, "secret-1\n")
            .exitCode,
        0);
    ASSERT_EQ(
        RunCli({"seal", "-k", newSealedKey.string(), "--host", sealedNew.string()}, "secret-1\n")
            .exitCode,
        0);
    const std::string oldPassword = Password(oldSealedKey), newPassword = Password(newSealedKey);
    ASSERT_NE(oldPassword, newPassword);
    // A rewrite that keeps the size, as most in-place saves do: only the bytes tell it.
    const Bytes sameSizeKey = PatternBytes(oldKey.size(), 32);
    const std::string sameSizePassword = Password(dir.Write("same-size-key", sameSizeKey));

    enum class Command { Derive, Mount, Seal };
    // A rewrite that keeps the size is read again, whole: the new file's result.
    enum class Outcome { Old, New, Changed, SameSize };
    const struct {
        const char* what;
        Command command;
        const char* at;
        bool inPlace;
        Outcome outcome;
    } cases[] = {
        {"keyfile rewritten at its size while it is read", Command::Derive, "read", true,
         Outcome::SameSize},
        {"seal source rewritten at its size while it is read", Command::Seal, "read", true,
         Outcome::SameSize},
        {"keyfile renamed over before it opens", Command::Derive, "open", false, Outcome::New},
        {"keyfile renamed over while it is read", Command::Derive, "read", false, Outcome::Old},
        {"keyfile rewritten while it is read", Command::Derive, "read", true, Outcome::Changed},
        {"sealed file renamed over before it opens", Command::Mount, "open", false, Outcome::New},
        {"sealed file renamed over while it is read", Command::Mount, "read", false, Outcome::Old},
        {"sealed file rewritten while it is read", Command::Mount, "read", true, Outcome::Changed},
        {"seal source renamed over before it opens", Command::Seal, "open", false, Outcome::New},
        {"seal source renamed over while it is read", Command::Seal, "read", false, Outcome::Old},
        {"seal source rewritten while it is read", Command::Seal, "read", true, Outcome::Changed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool mount = c.command == Command::Mount;
        const auto file = mount ? dir.Write("file", ReadAll(sealedOld)) : dir.Write("file", oldKey);
        const Bytes replacement = mount                            ? ReadAll(sealedNew)
                                  : c.outcome == Outcome::SameSize ? sameSizeKey
                                                                   : newKey;
        const auto host = dir.path() / "seal-host";
        std::filesystem::remove(host);
        std::vector<std::string> args = {"derive", "--keyfile", file.string(), "--site", "a"};
        if (mount) args[1] = "--sealed";
        if (c.command == Command::Seal)
            args = {"seal", "--keyfile", file.string(), "--host", host.string()};
        const Pause pause(dir, c.at, file.string());
        const test::StartedProgram run =
            Start(args, c.command == Command::Derive ? "" : "secret-1\n", &pause);
        ASSERT_TRUE(pause.Reached(run.pid));
        if (c.inPlace) {
            Overwrite(file, replacement);
        } else {
            dir.Write("replacement", replacement);
            std::filesystem::rename(dir.path() / "replacement", file);
        }
        pause.Release();
        const test::ProgramResult r = test::WaitProgram(run);
        if (c.outcome == Outcome::Changed) {
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("The file changed while it was read"), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(host));
            continue;
        }
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string& expected = c.outcome == Outcome::Old        ? oldPassword
                                      : c.outcome == Outcome::SameSize ? sameSizePassword
                                                                       : newPassword;
        EXPECT_EQ(c.command == Command::Seal ? Password(host, "secret-1\n") : r.out, expected);
    }
}

// A host replaced (a new file renamed over it) while the seal waits for its lock: the trailer goes
// onto the file the name leads to once the seal runs, and the old file is left alone.
TEST(Interruption, HostReplacedWhileTheSealWaitsForItsLock) {
    TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(70'000, 29));
    const Bytes oldBytes = PatternBytes(2000, 30), newBytes = PatternBytes(3000, 31);
    const auto host = dir.Write("host", oldBytes);
    // Not inherited: a child holding the same open file would hold the lock too.
    const int held = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const test::StartedProgram seal = Start(
        {"seal", "--keyfile", keyfile.string(), "--host", host.string()}, "secret-1\n", nullptr);
    ASSERT_TRUE(WaitUntil(seal.pid, [&] { return SaysItWaits(seal); }));
    const int old = ::open(host.c_str(), O_RDONLY);  // the old file, once the name moves on
    dir.Write("new-host", newBytes);
    std::filesystem::rename(dir.path() / "new-host", host);
    ::close(held);
    EXPECT_EQ(test::WaitProgram(seal).exitCode, 0);
    struct stat st {};
    ASSERT_EQ(::fstat(old, &st), 0);
    EXPECT_EQ(st.st_size, static_cast<off_t>(oldBytes.size()));
    ::close(old);
    const Bytes after = ReadAll(host);
    ASSERT_EQ(after.size(), newBytes.size() + 70'000 + 16 + 67);
    EXPECT_EQ(test::Slice(after, 0, newBytes.size()), newBytes);
    EXPECT_EQ(Password(host, "secret-1\n"), Password(keyfile));
}

}  // namespace
}  // namespace tessaro
