#include "dialog_key_rules.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// Enter and Escape are dropped, and so is every key pressed while either is down, until each held
// one is really released (not by auto-repeat) or the keyboard goes to another window.
TEST(DialogKeyRules, EnterAndEscapeHoldBackEveryKey) {
    using K = DialogKey;
    DialogKeyRules rules;
    EXPECT_FALSE(rules.KeyDown(K::Other));
    EXPECT_FALSE(rules.KeyDown(K::SelectAll));
    EXPECT_TRUE(rules.KeyDown(K::Enter));
    EXPECT_TRUE(rules.KeyDown(K::Other));  // a mnemonic while Enter is down
    EXPECT_TRUE(rules.Holding());
    rules.KeyUp(K::Enter, true);  // auto-repeat
    EXPECT_TRUE(rules.KeyDown(K::SelectAll));
    EXPECT_TRUE(rules.KeyDown(K::Escape));
    rules.KeyUp(K::Enter, false);
    EXPECT_TRUE(rules.KeyDown(K::Other));  // Escape is still down
    rules.KeyUp(K::Escape, false);
    EXPECT_FALSE(rules.Holding());
    EXPECT_FALSE(rules.KeyDown(K::Other));

    EXPECT_TRUE(rules.KeyDown(K::Escape));
    rules.KeyboardMoved();  // released in another window
    EXPECT_FALSE(rules.KeyDown(K::Other));
}

// Only the Enter that goes down with nothing held presses a focused button: not a repeat of it,
// not one pressed while Escape (or another Enter) is down, and no other key.
TEST(DialogKeyRules, OnlyAFreshEnterPressesTheFocusedButton) {
    using K = DialogKey;
    DialogKeyRules rules;
    EXPECT_FALSE(rules.EnterPressesFocusedButton());
    rules.KeyDown(K::Enter);
    EXPECT_TRUE(rules.EnterPressesFocusedButton());
    rules.KeyDown(K::Enter);  // auto-repeat
    EXPECT_FALSE(rules.EnterPressesFocusedButton());
    rules.KeyUp(K::Enter, false);
    rules.KeyDown(K::Other);
    EXPECT_FALSE(rules.EnterPressesFocusedButton());
    rules.KeyDown(K::Escape);
    rules.KeyDown(K::Enter);
    EXPECT_FALSE(rules.EnterPressesFocusedButton());
    rules.KeyUp(K::Escape, false);
    rules.KeyUp(K::Enter, false);
    rules.KeyDown(K::Enter);
    EXPECT_TRUE(rules.EnterPressesFocusedButton());
}

TEST(DialogKeyRules, ClickSelectsAFieldOnceAndCtrlAEveryTime) {
    EXPECT_TRUE(DialogKeyRules::SelectsWholeText(false, false));
    EXPECT_FALSE(DialogKeyRules::SelectsWholeText(false, true));
    EXPECT_TRUE(DialogKeyRules::SelectsWholeText(true, true));
    EXPECT_TRUE(DialogKeyRules::SelectsWholeText(true, false));
}

}  // namespace
}  // namespace tessaro
