/*
 * Checks the rules behind the main form as plain functions, without a window: what a changed input
 * leads to, what "hide" puts in place of a field's text, and how long the texts may be. Inputs and
 * the pool's state go in as values and the reaction comes back as a value, so the cases do not
 * depend on each other.
 */
#include "main_form.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(MainForm, WhatEachChangeLeadsTo) {
    using I = FormInput;
    using A = FormAction;
    const struct {
        I input;
        bool pool;
        bool pull;
        A action;
        bool marks;
    } cases[] = {
        {I::SiteName, true, true, A::Derive, true},
        {I::SiteName, false, true, A::ShowPrompt, true},
        {I::Username, false, true, A::ShowPrompt, true},
        {I::Symbols, true, true, A::Derive, true},
        {I::Symbols, false, true, A::ShowPrompt, true},
        // These two derive without a pool too (an empty password), never showing the prompt.
        {I::MasterPassword, false, true, A::Derive, true},
        {I::Length, false, false, A::Derive, false},
        {I::Length, true, false, A::Derive, false},
    };
    for (const auto& c : cases) {
        // Twice the input plus the pool flag gives each row its own number in a failure message.
        SCOPED_TRACE(static_cast<int>(c.input) * 2 + c.pool);
        const FormReaction reaction = ReactionTo(c.input, c.pool);
        EXPECT_EQ(reaction.pull, c.pull);
        EXPECT_EQ(reaction.action, c.action);
        EXPECT_EQ(reaction.marks, c.marks);
    }
}

TEST(MainForm, HideMasksTheResultAndKeyfileAndTheirMarks) {
    EXPECT_EQ(ShownResult(true, u"s3cret"), u"********");
    // An empty result gets the same eight stars as a six-letter one, so the mask tells neither the
    // length nor whether there is a result.
    EXPECT_EQ(ShownResult(true, u""), u"********");
    EXPECT_EQ(ShownResult(false, u"s3cret"), u"s3cret");
    EXPECT_EQ(ShownKeyfile(true, u"/home/a/key.jpg"), u"********");
    EXPECT_EQ(ShownKeyfile(false, u"/home/a/key.jpg"), u"/home/a/key.jpg");
    EXPECT_TRUE(MarksHiddenWithField(FormField::Keyfile));
    EXPECT_TRUE(MarksHiddenWithField(FormField::MasterPassword));
    EXPECT_FALSE(MarksHiddenWithField(FormField::SiteName));
    EXPECT_FALSE(MarksHiddenWithField(FormField::Username));
}

TEST(MainForm, FieldLimits) {
    EXPECT_EQ(FieldLimit(FormField::SiteName), 128);
    EXPECT_EQ(FieldLimit(FormField::Username), 128);
    EXPECT_EQ(FieldLimit(FormField::MasterPassword), 128);
    EXPECT_EQ(FieldLimit(FormField::Keyfile), 4096);
    EXPECT_FALSE(OverLimit(128, 128));
    // The limit itself is still allowed; 129 is the first length over 128.
    EXPECT_TRUE(OverLimit(129, 128));
    EXPECT_FALSE(OverLimit(100'000, 0));  // no limit
    EXPECT_EQ(TypingLimit(128, 0), 128);
    EXPECT_EQ(TypingLimit(128, 300), 300);  // a longer text from code is shown whole
    EXPECT_FALSE(PushWrites(false, 255));
    // Without the flag writing starts at 256; with it even 0 is written.
    EXPECT_TRUE(PushWrites(false, 256));
    EXPECT_TRUE(PushWrites(true, 0));
    EXPECT_EQ(kStartSiteName, u"Facebook");
    // The index counts up from the shortest length, so the form starts at 15.
    EXPECT_EQ(kStartLengthIndex + kMinPasswordLength, 15);
}

}  // namespace
}  // namespace tessaro
