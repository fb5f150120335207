// A second real process rewrites a keyfile in place, over and over, while the real program derives
// from it: every password must be one of the two contents', never one made from a mix of both,
// and a run that cannot get a steady read says so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/userfaultfd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "run_program.h"
#include "sealed_test_util.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::Bytes;

// Rewrites `file` in place until killed, alternating `a` and `b` (the same size): each rewrite in
// one write, or in two writes of half the file. Bursts of back-to-back rewrites (15 ms) alternate
// with quiet spells longer than a derivation (25 ms), each ending on the other content, so reads
// meet a rewrite under way about as often as a quiet file of either content.
pid_t StartRewriter(const std::filesystem::path& file, const Bytes& a, const Bytes& b,
                    bool halves) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int fd = ::open(file.c_str(), O_WRONLY);
    const std::size_t half = a.size() / 2;
    const auto rewrite = [&](const Bytes& c) {
        if (!halves) return ::pwrite(fd, c.data(), c.size(), 0) == static_cast<ssize_t>(c.size());
        return ::pwrite(fd, c.data(), half, 0) == static_cast<ssize_t>(half) &&
               ::pwrite(fd, c.data() + half, c.size() - half, static_cast<off_t>(half)) ==
                   static_cast<ssize_t>(c.size() - half);
    };
    const auto nowMs = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec * 1000 + t.tv_nsec / 1'000'000;
    };
    for (unsigned burst = 0; fd >= 0; ++burst) {
        bool ok = true;
        for (const long end = nowMs() + 15; ok && nowMs() < end;) ok = rewrite(a) && rewrite(b);
        if (!ok || !rewrite(burst % 2 == 0 ? a : b)) break;
        const timespec quiet{0, 25'000'000};
        ::nanosleep(&quiet, nullptr);
    }
    ::_exit(1);
}

std::string Derive(const std::filesystem::path& keyfile, int* exitCode, std::string* err) {
    test::ProgramRun run;
    run.argv = {TESSARO_CLI_PATH, "derive", "--keyfile", keyfile.string(), "--site", "a"};
    const test::ProgramResult r = test::RunProgram(run);
    *exitCode = r.exited ? r.exitCode : -1;
    *err = r.err;
    return r.out;
}

TEST(RewriteRace, DerivesNeverMixTwoContents) {
    constexpr int kRuns = 1000;
    const Bytes a = test::PatternBytes(60'000, 61), b = test::PatternBytes(60'000, 62);
    for (const bool halves : {false, true}) {
        SCOPED_TRACE(halves ? "two half writes a rewrite" : "one write a rewrite");
        test::TempDir dir;
        const auto keyfile = dir.Write("key", a);
        int code = 0;
        std::string err;
        const std::string passwordA = Derive(keyfile, &code, &err);
        ASSERT_EQ(code, 0) << err;
        dir.Write("key", b);
        const std::string passwordB = Derive(keyfile, &code, &err);
        ASSERT_EQ(code, 0) << err;
        ASSERT_NE(passwordA, passwordB);

        const pid_t writer = StartRewriter(keyfile, a, b, halves);
        ASSERT_GT(writer, 0);
        std::map<std::string, int> outcomes;
        for (int i = 0; i < kRuns; ++i) {
            const std::string out = Derive(keyfile, &code, &err);
            if (code == 0 && (out == passwordA || out == passwordB)) {
                ++outcomes[out == passwordA ? "a" : "b"];
            } else if (code == 1 && out.empty() &&
                       err.find("The file changed while it was read") != std::string::npos) {
                ++outcomes["changed"];
            } else {
                ++outcomes["mixed or failed"];
                ADD_FAILURE() << "exit " << code << ", out '" << out << "', err '" << err << "'";
            }
        }
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        std::string tally;
        for (const auto& [what, count] : outcomes)
            tally += what + ": " + std::to_string(count) + " ";
        RecordProperty(halves ? "halves" : "whole", tally);
        std::printf("%s\n", tally.c_str());
        EXPECT_EQ(outcomes["mixed or failed"], 0) << tally;
        // Both contents were read whole many times: the check does not just refuse everything.
        EXPECT_GT(outcomes["a"] + outcomes["b"], kRuns / 4) << tally;
    }
}

// A writer that loses the processor in the middle of one write: the file stays half rewritten,
// its time already stamped, for as long as the writer waits. Here the writer's own buffer stalls
// it: the second half of what it writes lies on pages that a userfaultfd holds back, so the kernel
// has copied the first half into the file and waits, inside the write, for the rest. A derive
// started then reads the mix; it must wait for the write to end and give the new file's password
// (or say the file changed), never one made from the mix.
TEST(RewriteRace, AWriteStalledHalfWayIsWaitedFor) {
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::size_t size = 16 * static_cast<std::size_t>(page), half = size / 2;
    const Bytes a = test::PatternBytes(std::max<std::size_t>(size, 60'000), 63);
    const Bytes b = test::PatternBytes(a.size(), 64);
    ASSERT_EQ(a.size(), size) << "pages of 4 KiB are assumed";
    test::TempDir dir;
    const auto keyfile = dir.Write("key", b);
    int code = 0;
    std::string err;
    const std::string passwordB = Derive(keyfile, &code, &err);
    ASSERT_EQ(code, 0) << err;
    dir.Write("key", a);

    const int uffd = static_cast<int>(::syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK));
    if (uffd < 0) GTEST_SKIP() << "no userfaultfd here: " << std::strerror(errno);
    uffdio_api api{};
    api.api = UFFD_API;
    ASSERT_EQ(::ioctl(uffd, UFFDIO_API, &api), 0);
    auto* buffer = static_cast<std::uint8_t*>(
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(buffer, MAP_FAILED);
    std::memcpy(buffer, b.data(), half);  // the first half is there; the second is held back
    uffdio_register held{};
    held.range = {reinterpret_cast<std::uint64_t>(buffer + half), size - half};
    held.mode = UFFDIO_REGISTER_MODE_MISSING;
    ASSERT_EQ(::ioctl(uffd, UFFDIO_REGISTER, &held), 0);

    const int fd = ::open(keyfile.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    std::thread writer([&] { (void)!::pwrite(fd, buffer, size, 0); });
    // Lets the writer go on: its missing pages get the rest of the new content.
    const auto release = [&] {
        for (std::size_t at = half; at < size; at += static_cast<std::size_t>(page)) {
            uffdio_copy copy{};
            copy.dst = reinterpret_cast<std::uint64_t>(buffer + at);
            copy.src = reinterpret_cast<std::uint64_t>(b.data() + at);
            copy.len = static_cast<std::uint64_t>(page);
            (void)::ioctl(uffd, UFFDIO_COPY, &copy);
        }
    };
    pollfd stalled{uffd, POLLIN, 0};
    const bool stalls = ::poll(&stalled, 1, 5000) == 1;
    if (!stalls) release();
    ASSERT_TRUE(stalls) << "the write never reached the held-back pages";
    ASSERT_EQ(test::Slice(test::ReadAll(keyfile), 0, half), test::Slice(b, 0, half));

    test::ProgramRun run;
    run.argv = {TESSARO_CLI_PATH, "derive", "--keyfile", keyfile.string(), "--site", "a"};
    const test::StartedProgram derive = test::StartProgram(run);
    // Long past the pause a recent write gets: a derive that did not wait for the write has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    release();
    writer.join();
    const test::ProgramResult r = test::WaitProgram(derive);
    ::close(fd);
    ::munmap(buffer, size);
    ::close(uffd);
    ASSERT_EQ(test::ReadAll(keyfile), b);
    if (r.exitCode == 1) {
        EXPECT_NE(r.err.find("The file changed while it was read"), std::string::npos) << r.err;
    } else {
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, passwordB) << "a password from half of each content";
    }
}

}  // namespace
}  // namespace tessaro
