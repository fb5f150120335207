// Waiting for a file that another program holds: never in silence, never without end. The engine
// tries the lock without blocking; once the wait has lasted a moment the front end is told (a
// line on standard error, a small box with Cancel), and after a bounded time the work gives up
// with the busy status, having changed nothing.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

namespace tessaro {

struct LockWaitTimes {
    // A seal in progress holds its host for well under a second, so a shorter wait is not said.
    std::chrono::milliseconds notice{1000};
    // Long enough for any seal or read of this program to finish on a slow disk.
    std::chrono::milliseconds limit{20000};
};

// The times above. TESSARO_TEST_LOCK_WAIT="NOTICE_MS,LIMIT_MS" shortens them, for tests only.
LockWaitTimes CurrentLockWaitTimes();

// What a front end does while a file is waited for; called on the waiting thread.
class LockWaitListener {
public:
    virtual ~LockWaitListener() = default;
    // Once per wait, when it has lasted `notice`.
    virtual void WaitStarted(const std::filesystem::path& file) = 0;
    // Between tries (every few tens of milliseconds) from the start of the wait: a window keeps
    // itself painted here. False gives up at once, as after the limit.
    virtual bool KeepWaiting() { return true; }
    // When a wait that was said ended, whichever way.
    virtual void WaitEnded() {}
};

// Makes `listener` the one told about waits on this thread for the scope's lifetime.
class LockWaitScope {
public:
    explicit LockWaitScope(LockWaitListener& listener);
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope&) = delete;
    LockWaitScope& operator=(const LockWaitScope&) = delete;

private:
    LockWaitListener* previous_;
};

enum class LockTry {
    Locked,  // the lock is ours
    Held,    // another program holds it
    Failed,  // the file system has no locks, or another error: go on without one
};

enum class LockWait { Locked, Busy, Failed };

// Tries `tryLock` until it does not answer Held, the limit passes or the listener gives up
// (Busy). `file` is the name the wait is said with.
LockWait WaitForLock(const std::filesystem::path& file, const std::function<LockTry()>& tryLock);

}  // namespace tessaro
