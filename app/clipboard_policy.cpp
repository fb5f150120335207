/*
 * Each window's copy gets a deadline from Watch, and Tick compares it with the time its caller
 * passes in; no clock is read here. Whatever ends the watch goes through Stop, which resets the
 * flag and the seconds together.
 */
#include "clipboard_policy.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "input_limits.h"

namespace tessaro {

int ClipboardSeconds() {
    const char* text = std::getenv("TESSARO_CLIP_SECONDS");
    if (text == nullptr) return kDefaultClipSeconds;
    int seconds = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, seconds);
    // "20s" leaves stop short of end, an empty value or one too large for int sets error, and 0 is
    // out of range: each gives the default.
    if (error != std::errc() || stop != end || seconds < 1 || seconds > kDefaultClipSeconds) {
        return kDefaultClipSeconds;
    }
    return seconds;
}

void ClipboardExpiryPolicy::Watch(int seconds, Clock::time_point now) {
    watching_ = true;
    deadline_ = now + std::chrono::seconds(seconds);
    secondsLeft_ = seconds;
}

void ClipboardExpiryPolicy::Tick(Clock::time_point now) {
    if (!watching_) return;
    // Asked before the deadline, so an expired copy that another program has replaced is not
    // cleared.
    if (!clipboard_.StillOurs()) return Stop();
    if (now >= deadline_) {
        clipboard_.Clear();
        return Stop();
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - now);
    // Adding 999 before dividing rounds up: 1001 ms shows 2, 1000 ms shows 1.
    secondsLeft_ = static_cast<int>((left.count() + 999) / 1000);
}

void ClipboardExpiryPolicy::ClipboardChanged() {
    if (watching_ && !clipboard_.StillOurs()) Stop();
}

void ClipboardExpiryPolicy::ClearIfOurs() {
    if (watching_ && clipboard_.StillOurs()) clipboard_.Clear();
    Stop();
}

void ClipboardExpiryPolicy::Stop() {
    watching_ = false;
    secondsLeft_ = 0;
}

}  // namespace tessaro
