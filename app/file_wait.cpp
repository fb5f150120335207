/*
 * Keeps a window painted during a file wait and remembers whether Cancel was pressed.
 */
#include "file_wait.h"

#include "catalogue.h"

namespace tessaro {

std::string WaitingForFileText(std::string_view file) {
    return Say(TextId::WaitingForFile, {file});
}

void WindowFileWait::WaitStarted(const std::filesystem::path& file) {
    cancelled_ = false;
    port_.ShowWaitBox(file);
    shown_ = true;
}

bool WindowFileWait::KeepWaiting() {
    port_.ProcessEvents(shown_);
    // Once set, the flag lasts until the next WaitStarted, so Cancelled() still answers after the
    // box is closed.
    if (shown_ && port_.WaitBoxCancelled()) cancelled_ = true;
    return !cancelled_;
}

void WindowFileWait::WaitEnded() {
    if (shown_) port_.CloseWaitBox();
    shown_ = false;
}

}  // namespace tessaro
