// One way of holding the desktop clipboard (X11 selection ownership, or a Wayland data-control
// source). The owner answers paste requests from its own connection until it clears the
// clipboard or someone else takes it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace tessaro {

class ClipboardOwner {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    virtual ~ClipboardOwner() = default;
    // Answers paste requests until `deadline`, then clears the clipboard if it still holds the
    // text. Returns early, clearing nothing, once another program has put something on the
    // clipboard or the display has gone.
    virtual void ServeUntil(Deadline deadline) = 0;
};

// Each puts `text` on the clipboard of the display the environment names and returns its owner,
// or returns nothing and says why in `error`. `text` must outlive the owner.
std::unique_ptr<ClipboardOwner> TakeX11Clipboard(std::string_view text, std::string& error);
std::unique_ptr<ClipboardOwner> TakeWaylandClipboard(std::string_view text, std::string& error);

// Each tells whether the clipboard of the display the environment names could be taken (the
// display answers and, on Wayland, offers what taking it needs), without taking it; else why not.
bool ReachX11Clipboard(std::string& error);
bool ReachWaylandClipboard(std::string& error);

// Milliseconds left until `deadline` for poll(), never negative.
int MillisecondsUntil(ClipboardOwner::Deadline deadline);

}  // namespace tessaro
