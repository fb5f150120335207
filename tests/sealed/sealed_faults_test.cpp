// Seal and mount against real failures: a file size limit on the real program, a second writer,
// injected write and read failures, pipes and devices, missing permissions, a file that shrinks
// after its size was taken.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "fault_injection.h"
#include "file_io.h"
#include "run_program.h"
#include "sealed_keyfile.h"
#include "sealed_keyfile_detail.h"
#include "sealed_test_util.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::Bytes;
using test::PatternBytes;
using test::ReadAll;
using test::TempDir;

constexpr std::u16string_view kPassword = u"secret-1";
constexpr int kChildSkipped = 200;

// Runs `body` in a child process and returns its exit status (-1 if it did not exit normally).
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string Text(const std::filesystem::path& p) {
    const Bytes b = ReadAll(p);
    return std::string(b.begin(), b.end());
}

// The real program under a file size limit, with SIGXFSZ at its default action (as a shell
// leaves it): the program must survive it, cut the host back, and say so.
TEST(SealFaults, FileSizeLimitOnTheRealProgram) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(200'000, 1));
    const Bytes hostBytes = PatternBytes(1000, 2);
    const auto host = dir.Write("host", hostBytes);
    const auto fresh = dir.path() / "fresh";
    const struct {
        std::filesystem::path host;
        const char* message;
    } cases[] = {
        {host, "The destination file was left as it was."},
        {fresh, "The new destination file was removed again."},
    };
    for (const auto& c : cases) {
        test::ProgramRun run;
        run.argv = {TESSARO_CLI_PATH, "seal",   "--keyfile",
                    source.string(),  "--host", c.host.string()};
        run.input = "secret-1\n";
        run.fileSizeLimit = 100 * 1024;  // "ulimit -f 100": the trailer fits only in part
        const test::ProgramResult r = test::RunProgram(run);
        EXPECT_TRUE(r.exited) << "killed by signal " << r.signal;
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("tessaro-cli: host file '" + c.host.string() + "': "),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadAll(host), hostBytes);
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

// A seal that fails says why in the system's words, after the program's own text: a full file
// system, a read-only one, a folder the user may not write to, a name too long. The two small
// file systems are mounted in a mount namespace of the program's own, so none outlives the test.
TEST(SealFaults, FailedSealSaysWhy) {
    if (!test::IsRoot())
        GTEST_SKIP() << "needs root: to mount small file systems, to drop to nobody";
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const auto source = dir.Write("key", PatternBytes(200'000, 15));
    const auto full = dir.path() / "full", readOnly = dir.path() / "read-only";
    const auto locked = dir.path() / "locked";
    for (const auto& folder : {full, readOnly, locked}) std::filesystem::create_directory(folder);
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::others_read | std::filesystem::perms::group_exec |
                    std::filesystem::perms::others_exec);
    constexpr int kCannotMount = 77;
    const std::string written = "The sealed keyfile could not be written to the destination file. ";
    const std::string unopenable = "The destination file could not be opened for writing.";
    const struct {
        std::filesystem::path host;
        bool asNobody;
        std::string message;
    } cases[] = {
        {full / "host", false,
         written + "The new destination file was removed again. (No space left on device)"},
        {readOnly / "host", false, unopenable + " (Read-only file system)"},
        {locked / "host", true, unopenable + " (Permission denied)"},
        {dir.path() / std::string(300, 'n'), false, unopenable + " (File name too long)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        test::ProgramRun run;
        run.argv = {TESSARO_CLI_PATH, "seal",   "--keyfile",
                    source.string(),  "--host", c.host.string()};
        run.input = "secret-1\n";
        run.asNobody = c.asNobody;
        const std::string fullPath = full.string(), readOnlyPath = readOnly.string();
        run.beforeExec = [fullPath, readOnlyPath, mount = !c.asNobody] {
            if (!mount) return;  // nobody may not mount, and needs no file system of its own
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tessaro-full", fullPath.c_str(), "tmpfs", 0, "size=64k") != 0 ||
                ::mount("tessaro-ro", readOnlyPath.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
                ::_exit(kCannotMount);
        };
        const test::ProgramResult r = test::RunProgram(run);
        if (r.exitCode == kCannotMount)
            GTEST_SKIP() << "cannot mount a small file system here (needs root or CAP_SYS_ADMIN)";
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tessaro-cli: host file '" + c.host.string() + "': " + c.message + "\n");
    }
}

// The library alone holds SIGXFSZ off for its write, so the window gets the same.
TEST(SealFaults, FileSizeLimitInTheLibrary) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(200'000, 1));
    const Bytes hostBytes = PatternBytes(1000, 2);
    const auto host = dir.Write("host", hostBytes);
    const auto fresh = dir.path() / "fresh";
    for (const auto& target : {host, fresh}) {
        const int status = InChild([&] {
            const rlimit limit{100'000, 100'000};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kChildSkipped;
            ::signal(SIGXFSZ, SIG_DFL);
            return static_cast<int>(SealKeyfile(kPassword, source, target).status);
        });
        ASSERT_NE(status, kChildSkipped) << "setrlimit failed";
        EXPECT_EQ(status, static_cast<int>(target == host ? CryptStatus::WriteFailed
                                                          : CryptStatus::WriteFailedRemoved));
    }
    EXPECT_EQ(ReadAll(host), hostBytes);
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

// A seal that fails part-way while another seal of the same host runs: the other must wait for
// the lock, and its trailer must survive the first one's cut-back.
TEST(SealFaults, FailingSealNeverErasesAnotherThatFinished) {
    TempDir dir;
    const auto firstKey = dir.Write("first-key", PatternBytes(80'000, 11));
    const auto secondKey = dir.Write("second-key", PatternBytes(60'000, 12));
    const Bytes hostBytes = PatternBytes(1000, 13);
    const auto host = dir.Write("host", hostBytes);

    test::StartedProgram second;
    bool secondFinishedEarly = false;
    test::FailNextWrite(4096, ENOSPC, [&] {
        // This seal holds the host now, part-way through its append.
        test::ProgramRun run;
        run.argv = {TESSARO_CLI_PATH,   "seal",   "--keyfile",
                    secondKey.string(), "--host", host.string()};
        run.input = "second-password\n";
        run.beforeExec = [] { ::alarm(20); };
        second = test::StartProgram(run);
        if (second.input >= 0) {
            (void)!::write(second.input, run.input->data(), run.input->size());
            ::close(second.input);
        }
        for (int i = 0; i < 75 && !secondFinishedEarly; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            siginfo_t info{};
            secondFinishedEarly = ::waitid(P_PID, static_cast<id_t>(second.pid), &info,
                                           WEXITED | WNOHANG | WNOWAIT) == 0 &&
                                  info.si_pid == second.pid;
        }
    });
    EXPECT_EQ(SealKeyfile(kPassword, firstKey, host), CryptStatus::WriteFailed);
    test::ClearInjectedFaults();
    ASSERT_GT(second.pid, 0);
    const test::ProgramResult r = test::WaitProgram(second);
    EXPECT_FALSE(secondFinishedEarly) << "the second seal did not wait for the first";
    EXPECT_EQ(r.exitCode, 0) << r.err;

    const Bytes after = ReadAll(host);
    ASSERT_EQ(after.size(), hostBytes.size() + 60'000 + 16 + 67);
    EXPECT_EQ(test::Slice(after, 0, hostBytes.size()), hostBytes);
    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(u"second-password", host, mounted), CryptStatus::MountedAppended);
    EXPECT_TRUE(test::SamePool(mounted, test::LoadedPool(secondKey)));
}

TEST(AppendToFile, AppendsCreatesAndFollowsSymbolicLinks) {
    TempDir dir;
    const Bytes a = PatternBytes(100, 1), b = PatternBytes(5000, 2);
    const auto file = dir.path() / "new";
    ASSERT_EQ(AppendToFile(file, a), AppendResult::Appended);
    ASSERT_EQ(AppendToFile(file, b), AppendResult::Appended);
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    EXPECT_EQ(ReadAll(file), both);

    const auto link = dir.path() / "link";
    std::filesystem::create_symlink(file, link);
    ASSERT_EQ(AppendToFile(link, a), AppendResult::Appended);
    both.insert(both.end(), a.begin(), a.end());
    EXPECT_EQ(ReadAll(file), both);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// Folders, pipes and devices are refused at once: never blocked on, never written.
TEST(AppendToFile, RefusesWhatIsNotARegularFile) {
    TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto fifoWithReader = dir.path() / "fifo-read";
    ASSERT_EQ(::mkfifo(fifoWithReader.c_str(), 0600), 0);
    const int reader = ::open(fifoWithReader.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const Bytes bytes = PatternBytes(100);
    for (const std::filesystem::path& p :
         {dir.path(), fifo, fifoWithReader, std::filesystem::path("/dev/null")}) {
        const int status = InChild([&] {
            ::alarm(10);  // a blocked open ends the child, and the test fails
            return static_cast<int>(AppendToFile(p, bytes).status);
        });
        EXPECT_EQ(status, static_cast<int>(AppendResult::NotRegular)) << p;
    }
    std::uint8_t byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "something was written to the pipe";
    ::close(reader);

    // The same for a keyfile (and a source to seal or mount).
    Pool pool;
    EXPECT_EQ(InChild([&] {
                  ::alarm(10);
                  return static_cast<int>(LoadKeyfile(fifo, pool).status);
              }),
              static_cast<int>(KeyfileStatus::NotRegular));
    EXPECT_EQ(LoadKeyfile(dir.path(), pool), KeyfileStatus::NotRegular);
    EXPECT_EQ(SealKeyfile(kPassword, "/dev/zero", dir.path() / "host"),
              CryptStatus::SourceNotRegular);
    EXPECT_EQ(MountSealedKeyfile(kPassword, dir.path(), pool), CryptStatus::SourceNotRegular);
    EXPECT_FALSE(pool.ready);
}

TEST(AppendToFile, FailedWriteCutsBackOrRemovesWhatItCreated) {
    TempDir dir;
    const Bytes before = PatternBytes(700, 3);
    const auto existing = dir.Write("existing", before);
    const auto fresh = dir.path() / "fresh";
    const Bytes bytes = PatternBytes(50'000, 4);

    test::FailNextWrite(1000, ENOSPC);
    EXPECT_EQ(AppendToFile(existing, bytes), AppendResult::WriteFailed);
    EXPECT_EQ(ReadAll(existing), before);

    test::FailNextWrite(1000, ENOSPC);
    EXPECT_EQ(AppendToFile(fresh, bytes), AppendResult::WriteFailedRemoved);
    EXPECT_FALSE(std::filesystem::exists(fresh));

    // Nothing written at all: the same.
    test::FailNextWrite(0, EIO);
    EXPECT_EQ(AppendToFile(existing, bytes), AppendResult::WriteFailed);
    EXPECT_EQ(ReadAll(existing), before);
    test::ClearInjectedFaults();
}

// Success is reported only once the bytes are on the device: a flush that fails is a failed
// append, undone like any other.
TEST(AppendToFile, FailedFlushToTheDeviceIsAFailure) {
    TempDir dir;
    const Bytes before = PatternBytes(700, 9);
    const auto file = dir.Write("file", before);
    test::FailNextFdatasync(EIO);
    EXPECT_EQ(AppendToFile(file, PatternBytes(5000, 10)), AppendResult::WriteFailed);
    test::ClearInjectedFaults();
    EXPECT_EQ(ReadAll(file), before);
}

// A program that appends without taking the lock while a write fails: its bytes stay, and the
// failure says that part of ours remain.
TEST(AppendToFile, NeverCutsBelowBytesAnotherWriterAdded) {
    TempDir dir;
    const Bytes before = PatternBytes(700, 5);
    const auto file = dir.Write("file", before);
    const std::string other = "another program's line\n";
    test::FailNextWrite(1000, ENOSPC, [&] {
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, other.data(), other.size()), static_cast<ssize_t>(other.size()));
        ::close(fd);
    });
    EXPECT_EQ(AppendToFile(file, PatternBytes(50'000, 6)), AppendResult::WriteFailedUnrestored);
    test::ClearInjectedFaults();
    const std::string after = Text(file);
    ASSERT_GE(after.size(), before.size() + 1000 + other.size());
    EXPECT_EQ(after.substr(after.size() - other.size()), other);
    EXPECT_EQ(ReadAll(file).size(), before.size() + 1000 + other.size());
}

TEST(AppendToFile, SecondWriterWaitsForTheLock) {
    TempDir dir;
    const auto file = dir.Write("file", PatternBytes(10, 7));
    const int held = ::open(file.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(held);  // the lock belongs to the open file, which the child shares otherwise
        ::alarm(20);
        ::_exit(static_cast<int>(AppendToFile(file, PatternBytes(20, 8)).status));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the writer did not wait";
    EXPECT_EQ(std::filesystem::file_size(file), 10u);
    ::close(held);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(AppendResult::Appended));
    EXPECT_EQ(std::filesystem::file_size(file), 30u);
}

// A read that fails on the body of a standalone sealed file is reported, with the pool unchanged.
TEST(MountFaults, InjectedReadFailureOnTheStandaloneBody) {
    TempDir dir;
    const auto standalone =
        dir.Write("standalone", test::Seal(PatternBytes(70'000, 8), "secret-1"));
    const Pool before = test::PoolFrom(PatternBytes(51'200, 9));
    Pool pool = before;
    {
        const test::PreadFailure failure(0, EIO);  // the trailer's reads (at the end) still work
        EXPECT_EQ(MountSealedKeyfile(kPassword, standalone, pool), CryptStatus::SourceUnreadable);
    }
    EXPECT_TRUE(test::SamePool(pool, before));
    EXPECT_EQ(MountSealedKeyfile(kPassword, standalone, pool), CryptStatus::MountedStandalone);
}

// A file behind a folder that may not be searched is unreadable, not missing; the real program
// names it.
TEST(SealFaults, UnreachableFileIsUnreadableNotMissing) {
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const auto locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    const auto key = dir.Write("locked/key", PatternBytes(60'000, 10));
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const int status = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return kChildSkipped;
        Pool pool;
        int failures = 0;
        const KeyfileResult loaded = LoadKeyfile(key, pool);
        if (loaded != KeyfileStatus::Unreadable || loaded.error != EACCES) failures |= 1;
        if (LoadKeyfile(locked / "missing", pool) != KeyfileStatus::Unreadable) failures |= 2;
        if (LoadKeyfile(dir.path() / "missing", pool) != KeyfileStatus::DoesNotExist) failures |= 4;
        if (SealKeyfile(kPassword, key, dir.path() / "host") != CryptStatus::SourceUnreadable)
            failures |= 8;
        if (MountSealedKeyfile(kPassword, key, pool) != CryptStatus::SourceUnreadable)
            failures |= 16;
        return failures;
    });
    ASSERT_NE(status, kChildSkipped) << "cannot drop to an unprivileged user";
    EXPECT_EQ(status, 0)
        << "bits: 1 load, 2 load missing behind the folder, 4 missing, 8 seal, 16 mount";

    test::ProgramRun run;
    run.argv = {TESSARO_CLI_PATH, "derive", "--keyfile", key.string(), "--site", "a"};
    run.asNobody = true;
    const test::ProgramResult r = test::RunProgram(run);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "tessaro-cli: keyfile '" + key.string() +
                         "': The file could not be read. (Permission denied)\n");
    std::filesystem::permissions(locked, std::filesystem::perms::all);
}

TEST(SealFaults, UnreadableSourceAndUnwritableHostAreReported) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(60'000, 3));
    const auto readable = dir.Write("readable", PatternBytes(60'000, 4));
    const Bytes hostBytes = PatternBytes(500, 5);
    const auto host = dir.Write("host", hostBytes);
    const auto lockedHost = dir.Write("locked-host", hostBytes);
    std::filesystem::permissions(source, std::filesystem::perms::none);
    std::filesystem::permissions(host, std::filesystem::perms::all);
    std::filesystem::permissions(lockedHost, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::group_read |
                                                 std::filesystem::perms::others_read);
    std::filesystem::permissions(readable, std::filesystem::perms::all);

    // As root the permission bits do not stop us, so the checks run as "nobody".
    const int status = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return kChildSkipped;
        if (ReadableFile(source).IsOpen()) return kChildSkipped;  // the check cannot fail here
        Pool pool;
        int failures = 0;
        if (SealKeyfile(kPassword, source, host) != CryptStatus::SourceUnreadable) failures |= 1;
        if (MountSealedKeyfile(kPassword, source, pool) != CryptStatus::SourceUnreadable)
            failures |= 2;
        if (pool.ready) failures |= 4;
        if (SealKeyfile(kPassword, readable, lockedHost) != CryptStatus::DestinationUnopenable)
            failures |= 8;
        return failures;
    });
    if (status == kChildSkipped)
        GTEST_SKIP() << "cannot drop to an unprivileged user, and files stay readable";
    EXPECT_EQ(status, 0) << "bit 1: seal, 2: mount, 4: pool changed, 8: locked host";
    EXPECT_EQ(ReadAll(host), hostBytes);
    EXPECT_EQ(ReadAll(lockedHost), hostBytes);
}

// The size is taken first and the file read afterwards; a file that shrank in between must be
// reported, with nothing built from a part of it and nothing appended.
TEST(SealFaults, FileThatShrankAfterItsSizeWasTakenChangesNothing) {
    TempDir dir;
    const auto keyfile = dir.Write("key", PatternBytes(80'000, 6));
    const auto appended = dir.Write("appended", PatternBytes(4000, 7));
    ASSERT_EQ(SealKeyfile(kPassword, keyfile, appended), CryptStatus::Sealed);
    const Bytes appendedBytes = ReadAll(appended);
    const auto standalone =
        dir.Write("standalone", test::Seal(PatternBytes(70'000, 8), "secret-1"));
    const Bytes standaloneBytes = ReadAll(standalone);

    struct Case {
        const char* what;
        std::filesystem::path file;
        Bytes bytes;
        std::size_t cut;  // bytes lost from the end after the size was taken
    };
    const Case cases[] = {
        {"appended, lost its length byte", appended, appendedBytes, 1},
        {"appended, lost its trailer", appended, appendedBytes, 80'000},
        {"standalone, lost one byte", standalone, standaloneBytes, 1},
        {"standalone, lost most", standalone, standaloneBytes, 60'000},
    };
    const Pool before = test::PoolFrom(PatternBytes(51'200, 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dir.Write(c.file.filename().string(), c.bytes) == c.file);
        std::filesystem::resize_file(c.file, c.bytes.size() - c.cut);

        Pool pool = before;
        const ReadableFile opened(c.file);
        EXPECT_EQ(MountKeyfileOfSize("secret-1", opened, c.bytes.size(), pool),
                  CryptStatus::SourceUnreadable);
        EXPECT_TRUE(test::SamePool(pool, before));

        const auto host = dir.path() / "host";
        ReadableFile again(c.file);
        EXPECT_EQ(SealKeyfileOfSize("secret-1", again, c.bytes.size(), host),
                  CryptStatus::SourceUnreadable);
        EXPECT_FALSE(std::filesystem::exists(host));
    }
}

}  // namespace
}  // namespace tessaro
