#include "clipboard_policy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using Clock = ClipboardExpiryPolicy::Clock;

class FakeClipboard final : public ClipboardPort {
public:
    bool StillOurs() const override { return ours; }
    void Clear() override {
        ++clears;
        ours = false;
    }
    bool ours = true;
    int clears = 0;
};

TEST(ClipboardExpiryPolicy, CountsDownAndClearsOnlyItsOwnCopy) {
    const Clock::time_point t0{};
    FakeClipboard clipboard;
    ClipboardExpiryPolicy policy(clipboard);
    EXPECT_FALSE(policy.Watching());
    policy.Watch(45, t0);
    EXPECT_EQ(policy.SecondsLeft(), 45);
    policy.Tick(t0 + 250ms);
    EXPECT_EQ(policy.SecondsLeft(), 45);  // rounded up: the last second is shown until it is over
    policy.Tick(t0 + 44'001ms);
    EXPECT_EQ(policy.SecondsLeft(), 1);
    EXPECT_EQ(clipboard.clears, 0);
    policy.Tick(t0 + 45s);
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_FALSE(policy.Watching());
    EXPECT_EQ(policy.SecondsLeft(), 0);

    // Another program's copy is never cleared: not when it comes, not when the time is up, not at
    // exit.
    clipboard = FakeClipboard();
    policy.Watch(45, t0);
    clipboard.ours = false;
    policy.ClipboardChanged();
    EXPECT_FALSE(policy.Watching());
    policy.Tick(t0 + 50s);
    policy.ClearIfOurs();
    EXPECT_EQ(clipboard.clears, 0);

    // A change the policy did not hear of is caught at the next tick.
    clipboard = FakeClipboard();
    policy.Watch(10, t0);
    clipboard.ours = false;
    policy.Tick(t0 + 11s);
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_FALSE(policy.Watching());

    // At exit a copy still ours goes at once.
    clipboard = FakeClipboard();
    policy.Watch(45, t0);
    policy.ClipboardChanged();  // our own copy raised it
    EXPECT_TRUE(policy.Watching());
    policy.ClearIfOurs();
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_EQ(policy.SecondsLeft(), 0);
}

}  // namespace
}  // namespace tessaro
