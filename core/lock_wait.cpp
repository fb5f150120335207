/*
 * Repeats a caller's non-blocking lock attempt until it succeeds or fails, or until the time limit
 * or the listener ends the wait. LockWaitScope registers the listener per thread and WaitForLock
 * looks it up there, so the scope must be open on the thread that waits. The first attempt comes
 * before the settings or the clock are read, so a free lock skips all of the waiting code.
 */
#include "lock_wait.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "interrupt_hold.h"

namespace tessaro {
namespace {

// Null while no scope is open on this thread; a wait then runs without telling anyone.
thread_local LockWaitListener* t_listener = nullptr;

// How often a held lock is tried again: soon enough that the end of a seal is not noticed late.
constexpr std::chrono::milliseconds kRetryEvery{20};

bool ParseMilliseconds(std::string_view text, std::chrono::milliseconds& out) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "20ms".
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = std::chrono::milliseconds(value);
    return true;
}

}  // namespace

LockWaitTimes CurrentLockWaitTimes() {
    LockWaitTimes times;
    const char* text = std::getenv("TESSARO_TEST_LOCK_WAIT");
    if (text == nullptr) return times;
    const std::string_view both(text);
    const std::size_t comma = both.find(',');
    if (comma == std::string_view::npos) return times;
    LockWaitTimes wanted;
    // Both values are taken or neither: "50,200" is used, while "500,200" (notice after limit) or
    // a limit above the default leaves both defaults.
    if (ParseMilliseconds(both.substr(0, comma), wanted.notice) &&
        ParseMilliseconds(both.substr(comma + 1), wanted.limit) && wanted.limit <= times.limit &&
        wanted.notice <= wanted.limit)
        return wanted;
    return times;
}

LockWaitScope::LockWaitScope(LockWaitListener& listener) : previous_(t_listener) {
    t_listener = &listener;
}

LockWaitScope::~LockWaitScope() {
    // Scopes on one thread may nest, but must end in reverse order for the right listener to
    // return.
    t_listener = previous_;
}

LockWait WaitForLock(const std::filesystem::path& file, const std::function<LockTry()>& tryLock) {
    using Clock = std::chrono::steady_clock;
    LockTry tried = tryLock();
    if (tried != LockTry::Held)
        return tried == LockTry::Locked ? LockWait::Locked : LockWait::Failed;

    const LockWaitTimes times = CurrentLockWaitTimes();
    LockWaitListener* const listener = t_listener;
    const Clock::time_point start = Clock::now();
    bool said = false;
    LockWait outcome = LockWait::Busy;
    for (;;) {
        const Clock::duration waited = Clock::now() - start;
        if (!said && waited >= times.notice && listener != nullptr) {
            listener->WaitStarted(file);
            said = true;
        }
        // Tested after the notice, so a notice equal to the limit is still announced before giving
        // up.
        if (waited >= times.limit) break;
        if (listener != nullptr && !listener->KeepWaiting()) break;
        // A wait has changed nothing, so a signal held for a seal's report ends it at once, as it
        // would have without the hold.
        InterruptHold::TakeEffectNow();
        std::this_thread::sleep_for(kRetryEvery);
        tried = tryLock();
        if (tried != LockTry::Held) {
            outcome = tried == LockTry::Locked ? LockWait::Locked : LockWait::Failed;
            break;
        }
    }
    // said is set only with a listener present, so no null test is needed, and WaitEnded is paired
    // with WaitStarted.
    if (said) listener->WaitEnded();
    return outcome;
}

}  // namespace tessaro
