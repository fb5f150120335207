#include "seal_password.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

struct SealPasswordCase {
    std::u16string password;
    std::u16string retype;
    SealPasswordStatus mounting;  // the length rule alone
    SealPasswordStatus sealing;   // retype first, then length
};

TEST(SealPassword, LengthAndRetypeRules) {
    const std::u16string six = u"abcdef";
    const std::u16string sixtyFour(64, u'x');
    const std::u16string sixtyFive(65, u'x');
    const SealPasswordCase cases[] = {
        {u"", u"", SealPasswordStatus::TooShort, SealPasswordStatus::TooShort},
        {u"abcde", u"abcde", SealPasswordStatus::TooShort, SealPasswordStatus::TooShort},
        {six, six, SealPasswordStatus::Accepted, SealPasswordStatus::Accepted},
        {sixtyFour, sixtyFour, SealPasswordStatus::Accepted, SealPasswordStatus::Accepted},
        {sixtyFive, sixtyFive, SealPasswordStatus::TooLong, SealPasswordStatus::TooLong},
        // A mismatch is named before the length, as the Encrypt dialog asks in that order.
        {u"abc", u"abd", SealPasswordStatus::TooShort, SealPasswordStatus::Mismatch},
        {six, u"abcdeF", SealPasswordStatus::Accepted, SealPasswordStatus::Mismatch},
        // Lengths count UTF-16 units, as the fields do: one emoji is two.
        {u"\U0001F511\U0001F511\U0001F511", u"\U0001F511\U0001F511\U0001F511",
         SealPasswordStatus::Accepted, SealPasswordStatus::Accepted},
    };
    for (const SealPasswordCase& c : cases) {
        SCOPED_TRACE(c.password.size());
        EXPECT_EQ(CheckSealPassword(c.password), c.mounting);
        EXPECT_EQ(CheckSealPassword(c.password, c.retype), c.sealing);
    }
}

TEST(SealPassword, MessagesAreTheProgramTexts) {
    EXPECT_STREQ(SealPasswordMessage(SealPasswordStatus::Accepted), "");
    EXPECT_STREQ(SealPasswordMessage(SealPasswordStatus::Mismatch),
                 "The passwords you entered do not match.");
    EXPECT_STREQ(SealPasswordMessage(SealPasswordStatus::TooShort),
                 "Your password must be at least 6 characters long.");
    EXPECT_STREQ(SealPasswordMessage(SealPasswordStatus::TooLong),
                 "Enter no more than 64 characters.");
}

}  // namespace
}  // namespace tessaro
