#include "seal_password.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

struct SealPasswordCase {
    std::u16string password;
    std::u16string retype;
    SealPasswordStatus mounting;  // the length rule alone
    SealPasswordStatus sealing;   // retype first, then length, then the code page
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
        // Lengths count UTF-16 units, as the fields do: one emoji is two. Sealing refuses it,
        // as it would seal like "??????"; mounting a file sealed so still works.
        {u"\U0001F511\U0001F511\U0001F511", u"\U0001F511\U0001F511\U0001F511",
         SealPasswordStatus::Accepted, SealPasswordStatus::NotInCodePage},
        // Characters the conversion changes: outside the code page (пароль) or by best fit.
        {u"\u043f\u0430\u0440\u043e\u043b\u044c", u"\u043f\u0430\u0440\u043e\u043b\u044c",
         SealPasswordStatus::Accepted, SealPasswordStatus::NotInCodePage},
        {u"\u0100bcdef", u"\u0100bcdef", SealPasswordStatus::Accepted,
         SealPasswordStatus::NotInCodePage},
        // Windows-1252 letters and signs are kept as typed.
        {u"caf\u00e9 \u20ac5", u"caf\u00e9 \u20ac5", SealPasswordStatus::Accepted,
         SealPasswordStatus::Accepted},
        // The retype and the length are named first.
        {u"\u043f\u0430\u0440", u"\u043f\u0430\u0440", SealPasswordStatus::TooShort,
         SealPasswordStatus::TooShort},
        {u"\u043f\u0430\u0440\u043e\u043b\u044c", u"\u043f\u0430\u0440\u043e\u043b",
         SealPasswordStatus::Accepted, SealPasswordStatus::Mismatch},
    };
    for (const SealPasswordCase& c : cases) {
        SCOPED_TRACE(c.password.size());
        EXPECT_EQ(CheckSealPassword(c.password), c.mounting);
        EXPECT_EQ(CheckSealPassword(c.password, c.retype), c.sealing);
        if (c.password == c.retype) {
            EXPECT_EQ(CheckNewSealPassword(c.password), c.sealing);
        }
    }
}

}  // namespace
}  // namespace tessaro
