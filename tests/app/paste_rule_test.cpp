#include "paste_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

TEST(PasteRule, StopsAtZeroAndAtSixtyFourUnits) {
    const std::u16string sixtyFive(65, u'x');
    const struct {
        std::u16string clipboard;
        std::u16string pasted;
    } cases[] = {
        {u"", u""},
        {u" a\tb\r\n ", u" a\tb\r\n "},
        {std::u16string(u"ab\0cd", 5), u"ab"},
        {std::u16string(u"\0ab", 3), u""},
        {sixtyFive, std::u16string(64, u'x')},
        {std::u16string(64, u'y'), std::u16string(64, u'y')},
        // A pair cut in half by the limit stays cut: the paste counts units, as the field does.
        {std::u16string(63, u'a') + u"\U0001F600", std::u16string(63, u'a') + u"\xD83D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PastedText(c.clipboard), c.pasted);
    }
}

}  // namespace
}  // namespace tessaro
