// The main window's keyboard and mouse rules, for any toolkit's window to apply before its
// controls see a key or a click:
// - Enter and Escape do nothing (they neither press Exit nor close the window), and any other key
//   pressed while one of them is held down is dropped too, a mnemonic included; only an Enter
//   that goes down on a focused push button while no such key is held presses that button, as
//   Space does;
// - a left click selects the whole text of the edit field that has the focus, unless that field
//   is the one selected this way last time (so a second click places the caret);
// - Ctrl+A selects the whole text of the focused edit field every time.
#pragma once

namespace tessaro {

// The keys the rules tell apart.
enum class DialogKey { Enter, Escape, SelectAll, Other };

class DialogKeyRules {
public:
    // A key went down (or repeats). True when the window must drop it. Call it once a press.
    bool KeyDown(DialogKey key);
    // Whether the key that went down last was an Enter with no Enter or Escape held before it:
    // on a focused push button it presses that button instead of being dropped.
    bool EnterPressesFocusedButton() const { return enterBegan_; }
    // A key went up; an auto-repeated release is no release.
    void KeyUp(DialogKey key, bool autoRepeat);
    // The window lost or gained the keyboard: a key released meanwhile never reports its release.
    void KeyboardMoved() { enterHeld_ = escapeHeld_ = false; }

    // While Enter or Escape is down, no key may reach a shortcut or mnemonic either.
    bool Holding() const { return enterHeld_ || escapeHeld_; }

    // Whether a left click (`forced` false) or Ctrl+A (`forced` true) selects the whole text of the
    // focused edit field; `remembered` says it is the field selected this way last time.
    static bool SelectsWholeText(bool forced, bool remembered) { return forced || !remembered; }

private:
    bool enterHeld_ = false;
    bool escapeHeld_ = false;
    bool enterBegan_ = false;
};

}  // namespace tessaro
