// Seal and mount against real failures: a file size limit, missing read permission, a file that
// shrinks after its size was taken.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file_io.h"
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

TEST(SealFaults, WritePastTheFileSizeLimitLeavesTheHostAsItWas) {
    TempDir dir;
    const auto source = dir.Write("key", PatternBytes(200'000, 1));
    const Bytes hostBytes = PatternBytes(1000, 2);
    const auto host = dir.Write("host", hostBytes);

    const int status = InChild([&] {
        const rlimit limit{100'000, 100'000};  // the trailer fits only in part
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kChildSkipped;
        ::signal(SIGXFSZ, SIG_IGN);
        return static_cast<int>(SealKeyfile(kPassword, source, host));
    });
    ASSERT_NE(status, kChildSkipped) << "setrlimit failed";
    EXPECT_EQ(status, static_cast<int>(CryptStatus::WriteFailed));
    EXPECT_EQ(ReadAll(host), hostBytes);
    EXPECT_NE(std::string(CryptStatusMessage(CryptStatus::WriteFailed)), "");

    // The same file size limit on a new destination leaves it empty.
    const auto fresh = dir.path() / "fresh";
    const int freshStatus = InChild([&] {
        const rlimit limit{100'000, 100'000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kChildSkipped;
        ::signal(SIGXFSZ, SIG_IGN);
        return static_cast<int>(SealKeyfile(kPassword, source, fresh));
    });
    EXPECT_EQ(freshStatus, static_cast<int>(CryptStatus::WriteFailed));
    EXPECT_EQ(std::filesystem::file_size(fresh), 0u);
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
    EXPECT_STREQ(CryptStatusMessage(CryptStatus::SourceUnreadable), "The file could not be read.");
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
        EXPECT_EQ(MountKeyfileOfSize("secret-1", c.file, c.bytes.size(), pool),
                  CryptStatus::SourceUnreadable);
        EXPECT_TRUE(test::SamePool(pool, before));

        const auto host = dir.path() / "host";
        EXPECT_EQ(SealKeyfileOfSize("secret-1", c.file, c.bytes.size(), host),
                  CryptStatus::SourceUnreadable);
        EXPECT_FALSE(std::filesystem::exists(host));
    }
}

}  // namespace
}  // namespace tessaro
