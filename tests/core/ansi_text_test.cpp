#include "ansi_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace tessaro {
namespace {

using namespace std::string_literals;

// A section of Windows' best-fit file: WCTABLE maps every unit that does not become "?" to its
// byte, MBTABLE every byte to the character it stands for.
std::map<unsigned, unsigned> ReadBestFitFile(const std::string& section = "WCTABLE") {
    std::ifstream in(TESSARO_BESTFIT_FILE);
    EXPECT_TRUE(in) << "missing " << TESSARO_BESTFIT_FILE;
    std::map<unsigned, unsigned> table;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        // Drops a trailing comment. Without a semicolon find gives npos, and substr then keeps the
        // whole line.
        line = line.substr(0, line.find(';'));
        std::istringstream words(line);
        std::string first, second;
        if (!(words >> first)) continue;
        // A first word without 0x is a section name or another directive. It opens the table when
        // it equals the wanted name and closes it otherwise, so rows of other sections are
        // skipped.
        if (first.rfind("0x", 0) != 0)
            inTable = first == section;
        else if (inTable && (words >> second)) {
            table[std::stoul(first, nullptr, 16)] = std::stoul(second, nullptr, 16);
        }
    }
    return table;
}

TEST(NarrowToAnsi, EveryUnitMatchesTheBestFitTable) {
    const auto table = ReadBestFitFile();
    // Guards the loop below: a row lost in reading would turn into an expected "?" there and blame
    // the conversion instead of the file.
    ASSERT_EQ(table.size(), 698u);
    // The counter is wider than 16 bits, since a char16_t would wrap to 0 after 0xFFFF and the
    // loop would not end.
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
        const auto it = table.find(unit);
        const unsigned expected = it == table.end() ? '?' : it->second;
        ASSERT_EQ(AnsiByteFor(static_cast<char16_t>(unit)), expected) << std::hex << "U+" << unit;
    }
}

TEST(NarrowToAnsi, NamedCases) {
    const struct {
        // The text with a zero in it needs the s suffix: built from a plain pointer, the string
        // would already stop at the zero and the case would test nothing.
        std::u16string text;
        std::string narrow;
    } cases[] = {
        {u"Facebook", "Facebook"},
        {u"\u0100", "A"},     // best fit
        {u"\u0141", "L"},     // best fit
        {u"\u20ac", "\x80"},  // the euro sign has its own byte
        {u"\u00e9t\u00e9", "\xe9t\xe9"},
        {u"\u4e2d", "?"},        // nothing close
        {u"\U0001F600", "??"},   // a surrogate pair is two units, each without a byte
        {u"ab\u0000cd"s, "ab"},  // the narrow text ends at a zero byte
        {u"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NarrowToAnsi(c.text), c.narrow);
    }
}

TEST(Utf8, RoundTripAndMalformedInput) {
    EXPECT_EQ(Utf8ToUtf16("caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80"),
              u"caf\u00e9 \u4e2d \U0001F600");
    EXPECT_EQ(Utf16ToUtf8(u"caf\u00e9 \u4e2d \U0001F600"),
              "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80");
    // The literal is split because a hex escape takes in all hex digits after it, so the b would
    // become part of the escape.
    EXPECT_EQ(Utf8ToUtf16("a\xff"
                          "b"),
              u"a\ufffdb");
    EXPECT_EQ(Utf8ToUtf16("a\xc3"), u"a\ufffd");  // cut short at the end
    // E4 opens a three-byte sequence. The two bytes present give one replacement character
    // together, and the x that breaks the sequence off is kept.
    EXPECT_EQ(Utf8ToUtf16("\xe4\xb8"
                          "x"),
              u"\ufffdx");                          // cut short before an ASCII byte
    // Decoded loosely, C0 AF would give 0x2F, a slash. The two bytes must give a single U+FFFD
    // instead.
    EXPECT_EQ(Utf8ToUtf16("\xc0\xaf"), u"\ufffd");  // overlong
}

TEST(AnsiConversion, ChangedExactlyWhenTheByteDoesNotStandForTheUnit) {
    const auto toByte = ReadBestFitFile("WCTABLE");
    const auto toUnit = ReadBestFitFile("MBTABLE");
    ASSERT_EQ(toUnit.size(), 256u);
    for (unsigned byte = 0; byte < 256; ++byte) {
        ASSERT_EQ(AnsiByteToUnit(static_cast<unsigned char>(byte)), toUnit.at(byte)) << byte;
    }
    // Zero is left out, as it ends the narrow text instead of standing in it.
    for (unsigned unit = 1; unit <= 0xFFFF; ++unit) {
        const auto it = toByte.find(unit);
        const unsigned byte = it == toByte.end() ? '?' : it->second;
        const std::u16string text(1, static_cast<char16_t>(unit));
        // A unit is unchanged when its byte leads back to it. U+20AC gives 0x80, which stands for
        // U+20AC: no change. U+0100 gives 0x41, which stands for U+0041: changed. A real "?" leads
        // back to itself and so does not count as replaced.
        ASSERT_EQ(AnsiConversionChanges(text), toUnit.at(byte) != unit) << std::hex << "U+" << unit;
    }
}

TEST(AnsiConversion, NamedTexts) {
    const struct {
        std::u16string text;
        std::size_t replacedCount;
        std::size_t distinct;
        std::u16string hashedAs;
        bool truncated;
    } cases[] = {
        {u"caf\u00e9", 0, 0, u"caf\u00e9", false},
        {u"\u20ac 5 \u2122", 0, 0, u"\u20ac 5 \u2122", false},              // bytes 0x80 and 0x99
        {u"\u043f\u0430\u0440\u043e\u043b\u044c", 6, 6, u"??????", false},  // пароль
        {u"\u4f8b\u3048.jp", 2, 2, u"??.jp", false},                        // 例え.jp
        {u"\u0141\u00f3d\u017a", 2, 2, u"L\u00f3dz", false},                // Łódź: best fit
        {u"\u0100\u0100a", 2, 1, u"AAa", false},  // counted twice, named once
        {u"\U0001F511x", 1, 1, u"??x", false},    // a pair is one character
        {u"ab\u0000cd"s, 0, 0, u"ab", true},
        {u"", 0, 0, u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.text));
        const AnsiConversion conversion = DescribeAnsiConversion(c.text);
        EXPECT_EQ(conversion.replacedCount, c.replacedCount);
        EXPECT_EQ(conversion.replacements.size(), c.distinct);
        EXPECT_EQ(conversion.hashedAs, c.hashedAs);
        EXPECT_EQ(conversion.truncated, c.truncated);
        EXPECT_EQ(conversion.Changed(), AnsiConversionChanges(c.text));
        // What is shown as hashed is what is hashed.
        std::string hashed;
        for (char16_t u : conversion.hashedAs) hashed.push_back(static_cast<char>(AnsiByteFor(u)));
        EXPECT_EQ(hashed, NarrowToAnsi(c.text));
    }
    const AnsiConversion pair = DescribeAnsiConversion(u"\U0001F511x");
    EXPECT_EQ(pair.replacements[0].original, u"\U0001F511");
    EXPECT_EQ(pair.replacements[0].replacement, u"??");
}

}  // namespace
}  // namespace tessaro
