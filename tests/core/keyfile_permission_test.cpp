// A keyfile the user may not read, loaded by a process that is not root. Linux only: the load
// runs in a forked child that gives up root.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "keyfile.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::PatternBytes;
using test::TempDir;

// A file the user may not read passes the size check and then fails to open. Root reads
// anything, so the load runs in a child that has given up root.
TEST(LoadKeyfile, UnreadableFileIsReportedAndKeepsThePool) {
    TempDir dir;
    const auto locked = dir.Write("locked", PatternBytes(60'000, 7));
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const auto good = dir.Write("good", PatternBytes(60'000, 8));
    std::filesystem::permissions(
        good, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        Pool pool;
        if (LoadKeyfile(good, pool) != KeyfileStatus::Loaded) ::_exit(11);
        const Pool before = pool;
        if (LoadKeyfile(locked, pool) != KeyfileStatus::Unreadable) ::_exit(12);
        if (pool.symbols != before.symbols || !pool.ready) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop root, 11: readable file refused, "
                                         "12: unreadable file not reported, 13: pool changed";
}

}  // namespace
}  // namespace tessaro
