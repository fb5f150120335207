#include "ansi_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace tessaro {
namespace {

// The WCTABLE section of Windows' best-fit file: every unit that does not become "?".
std::map<unsigned, unsigned> ReadBestFitFile() {
    std::ifstream in(TESSARO_BESTFIT_FILE);
    EXPECT_TRUE(in) << "missing " << TESSARO_BESTFIT_FILE;
    std::map<unsigned, unsigned> table;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find(';'));
        std::istringstream words(line);
        std::string first, second;
        if (!(words >> first)) continue;
        if (first == "WCTABLE") inTable = true;
        else if (first == "ENDCODEPAGE") inTable = false;
        else if (inTable && first.rfind("0x", 0) == 0 && (words >> second)) {
            table[std::stoul(first, nullptr, 16)] = std::stoul(second, nullptr, 16);
        }
    }
    return table;
}

TEST(NarrowToAnsi, EveryUnitMatchesTheBestFitTable) {
    const auto table = ReadBestFitFile();
    ASSERT_EQ(table.size(), 698u);
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
        const auto it = table.find(unit);
        const unsigned expected = it == table.end() ? '?' : it->second;
        ASSERT_EQ(AnsiByteFor(static_cast<char16_t>(unit)), expected) << std::hex << "U+" << unit;
    }
}

TEST(NarrowToAnsi, NamedCases) {
    const struct {
        std::u16string text;
        std::string narrow;
    } cases[] = {
        {u"Facebook", "Facebook"},
        {u"\u0100", "A"},          // best fit
        {u"\u0141", "L"},          // best fit
        {u"\u20ac", "\x80"},       // the euro sign has its own byte
        {u"\u00e9t\u00e9", "\xe9t\xe9"},
        {u"\u4e2d", "?"},          // nothing close
        {u"\U0001F600", "??"},     // a surrogate pair is two units, each without a byte
        {u"ab\u0000cd", "ab"},     // the narrow text ends at a zero byte
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NarrowToAnsi(c.text), c.narrow);
    }
}

TEST(Utf8, RoundTripAndMalformedInput) {
    EXPECT_EQ(Utf8ToUtf16("caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"), u"caf\u00e9 \u4e2d \U0001F600");
    EXPECT_EQ(Utf16ToUtf8(u"caf\u00e9 \u4e2d \U0001F600"), "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80");
    EXPECT_EQ(Utf8ToUtf16("a\xff" "b"), u"a\ufffdb");
    EXPECT_EQ(Utf8ToUtf16("a\xc3"), u"a\ufffd");           // cut short at the end
    EXPECT_EQ(Utf8ToUtf16("\xe4\xb8" "x"), u"\ufffdx");    // cut short before an ASCII byte
    EXPECT_EQ(Utf8ToUtf16("\xc0\xaf"), u"\ufffd");         // overlong
}

}  // namespace
}  // namespace tessaro
