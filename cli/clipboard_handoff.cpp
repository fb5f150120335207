/*
 * Builds the sentence that reports a clipboard hand-off and its clearing delay.
 */
#include "clipboard_handoff.h"

namespace tessaro {

// Only 1 takes the singular: "1 second.", but "0 seconds."
std::string ClipboardHandedOffText(int seconds) {
    return "the password is on the clipboard and will be cleared in " + std::to_string(seconds) +
           (seconds == 1 ? " second." : " seconds.");
}

}  // namespace tessaro
