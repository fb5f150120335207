/*
 * Tracks from key presses and releases whether Enter or Escape is held, which decides what the
 * window drops.
 */
#include "dialog_key_rules.h"

namespace tessaro {

bool DialogKeyRules::KeyDown(DialogKey key) {
    // Read before this press is recorded, so a repeating Enter finds itself held and counts once.
    enterBegan_ = key == DialogKey::Enter && !Holding();
    if (key == DialogKey::Enter) enterHeld_ = true;
    if (key == DialogKey::Escape) escapeHeld_ = true;
    return Holding();
}

void DialogKeyRules::KeyUp(DialogKey key, bool autoRepeat) {
    if (autoRepeat) return;
    if (key == DialogKey::Enter) enterHeld_ = false;
    if (key == DialogKey::Escape) escapeHeld_ = false;
}

}  // namespace tessaro
