// What the program says and does while it waits for a file that another program holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "lock_wait.h"

namespace tessaro {

// "Waiting for another program that is using 'FILE'…" in the current language: said once the
// wait has lasted a moment.
std::string WaitingForFileText(std::string_view file);

// The toolkit's side of a window's wait.
class WaitBoxPort {
public:
    virtual ~WaitBoxPort() = default;
    // Handles the window's pending events, so that it stays painted; keys and clicks only when
    // `userInput` (the box is up then and keeps them from the window behind it).
    virtual void ProcessEvents(bool userInput) = 0;
    // A small modal box that says WaitingForFileText for `file`, with a Cancel button.
    virtual void ShowWaitBox(const std::filesystem::path& file) = 0;
    virtual bool WaitBoxCancelled() = 0;
    virtual void CloseWaitBox() = 0;
};

// How a window waits: it stays painted from the first try on, shows the box once the wait is
// said, and gives up when Cancel is pressed; one for each load, seal or mount. A cancelled wait
// ends with the busy status like one that ran out, but the window shows no message for it: nothing
// was changed, as the user asked.
class WindowFileWait final : public LockWaitListener {
public:
    explicit WindowFileWait(WaitBoxPort& port) : port_(port) {}

    void WaitStarted(const std::filesystem::path& file) override;
    bool KeepWaiting() override;
    void WaitEnded() override;

    // Whether the user pressed Cancel in the last wait.
    bool Cancelled() const { return cancelled_; }

private:
    WaitBoxPort& port_;
    bool shown_ = false;
    bool cancelled_ = false;
};

// Runs `work` (a load, seal or mount) so that a file another program holds is waited for with
// `box`; `cancelled` tells whether the user gave up the wait.
template <class Work>
auto RunWithWaitBox(WaitBoxPort& box, bool& cancelled, Work work) {
    WindowFileWait wait(box);
    const LockWaitScope scope(wait);
    auto result = work();
    cancelled = wait.Cancelled();
    return result;
}

}  // namespace tessaro
