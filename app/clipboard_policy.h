// A password copied from a window leaves the clipboard again by itself: after a while (45 s, like
// `tessaro-cli --clip`), and when the window closes, unless another program has put something on
// the clipboard meanwhile, which is then left alone. The rule is here; each window's clipboard
// answers whether the copy is still its own and clears it.
#pragma once

#include <chrono>

namespace tessaro {

// The seconds a copy stays: 45, or fewer where TESSARO_CLIP_SECONDS (1 to 45) asks for a shorter
// time, which lets tests watch the clearing happen. It can only shorten the time.
int ClipboardSeconds();

// What the policy asks of a window's clipboard about the copy it made last.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // Whether the clipboard still holds that copy: nobody has put anything there since.
    virtual bool StillOurs() const = 0;
    // Clears the clipboard (and the selection where it holds the copied text).
    virtual void Clear() = 0;
};

class ClipboardExpiryPolicy {
public:
    using Clock = std::chrono::steady_clock;

    explicit ClipboardExpiryPolicy(ClipboardPort& clipboard) : clipboard_(clipboard) {}

    // Right after the window put a copy on the clipboard: it is cleared after `seconds`.
    void Watch(int seconds, Clock::time_point now);
    // Often (a few times a second) while Watching(): clears the copy once its time is up, and
    // stops watching one that is no longer ours.
    void Tick(Clock::time_point now);
    // The clipboard changed: a copy that is no longer ours is no longer watched.
    void ClipboardChanged();
    // At exit: clears the copy at once if it is still ours.
    void ClearIfOurs();

    bool Watching() const { return watching_; }
    // The whole seconds until the copy is cleared, rounded up; 0 when nothing is watched.
    int SecondsLeft() const { return secondsLeft_; }

private:
    void Stop();

    ClipboardPort& clipboard_;
    bool watching_ = false;
    Clock::time_point deadline_{};
    int secondsLeft_ = 0;
};

}  // namespace tessaro
