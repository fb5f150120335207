// How a window waits for a file another program holds, through a port that records what the
// toolkit was asked to do.
#include "file_wait.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tessaro {
namespace {

class RecordingPort final : public WaitBoxPort {
public:
    void ProcessEvents(bool userInput) override {
        (userInput ? withInput : withoutInput)++;
        if (box && cancelAfter > 0 && --cancelAfter == 0) cancelled = true;
    }
    void ShowWaitBox(const std::filesystem::path& file) override {
        shown.push_back(file.string());
        box = true;
    }
    bool WaitBoxCancelled() override { return cancelled; }
    void CloseWaitBox() override {
        box = false;
        ++closed;
    }

    int withoutInput = 0, withInput = 0, closed = 0;
    int cancelAfter = 0;  // Cancel is pressed at this many event rounds with the box up
    bool box = false, cancelled = false;
    std::vector<std::string> shown;
};

class FileWaitTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("TESSARO_TEST_LOCK_WAIT", "60,600", 1); }
    void TearDown() override { ::unsetenv("TESSARO_TEST_LOCK_WAIT"); }
};

TEST_F(FileWaitTest, TextNamesTheFile) {
    EXPECT_EQ(WaitingForFileText("/tmp/k"),
              "Waiting for another program that is using '/tmp/k'\u2026");
}

// Before the box the window is kept painted without taking input; then the box shows once and
// goes when the wait ends, and a wait that ran out is not one the user cancelled.
TEST_F(FileWaitTest, BoxAfterTheNoticeThenBusyAtTheLimit) {
    RecordingPort port;
    WindowFileWait wait(port);
    const LockWaitScope scope(wait);
    EXPECT_EQ(WaitForLock("/tmp/k", [] { return LockTry::Held; }), LockWait::Busy);
    EXPECT_EQ(port.shown, std::vector<std::string>{"/tmp/k"});
    EXPECT_GT(port.withoutInput, 0);
    EXPECT_GT(port.withInput, 0);
    EXPECT_EQ(port.closed, 1);
    EXPECT_FALSE(port.box);
    EXPECT_FALSE(wait.Cancelled());
}

TEST_F(FileWaitTest, CancelGivesUpAtOnce) {
    RecordingPort port;
    port.cancelAfter = 2;
    WindowFileWait wait(port);
    const LockWaitScope scope(wait);
    EXPECT_EQ(WaitForLock("/tmp/k", [] { return LockTry::Held; }), LockWait::Busy);
    EXPECT_TRUE(wait.Cancelled());
    EXPECT_EQ(port.withInput, 2);
    EXPECT_EQ(port.closed, 1);
}

// A lock that comes free before the notice shows no box; one free at once asks nothing at all.
TEST_F(FileWaitTest, ShortWaitsShowNoBox) {
    RecordingPort port;
    WindowFileWait wait(port);
    const LockWaitScope scope(wait);
    int tries = 0;
    EXPECT_EQ(WaitForLock("/tmp/k", [&] { return ++tries < 3 ? LockTry::Held : LockTry::Locked; }),
              LockWait::Locked);
    EXPECT_TRUE(port.shown.empty());
    EXPECT_EQ(port.closed, 0);
    const int rounds = port.withoutInput;
    EXPECT_EQ(WaitForLock("/tmp/k", [] { return LockTry::Locked; }), LockWait::Locked);
    EXPECT_EQ(WaitForLock("/tmp/k", [] { return LockTry::Failed; }), LockWait::Failed);
    EXPECT_EQ(port.withoutInput, rounds);
}

}  // namespace
}  // namespace tessaro
