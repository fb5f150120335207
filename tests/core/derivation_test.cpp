/*
 * Tests how a password is derived from a pool and the joined texts: SHA-512 as hex, folded to
 * bytes, which then pick table cells. Pools are filled from fixed pattern bytes, and expected
 * characters are read from the same pool by cell number, so the tests pin down which cells are
 * chosen and not what the cells hold. The Derive helper supplies defaults and unwraps the result.
 */
#include "derivation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <utility>

#include "sha2.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

Pool RandomPool(std::uint32_t seed = 3) {
    Pool pool;
    BuildTabulaRecta(pool, test::PatternBytes(kTabulaCells * 4, seed));
    return pool;
}

std::string Derive(const Pool& pool, std::u16string_view site, std::u16string_view master = u"",
                   std::u16string_view user = u"", int length = 15, bool symbols = true) {
    // value() throws when there is no password, so a test that expects none has to call
    // GeneratePassword directly.
    return GeneratePassword(pool, {site, master, user, length, symbols}).value();
}

TEST(Derivation, FacebookWorkedExample) {
    const std::string hex = Sha2HexDigest("Facebook", 512);
    ASSERT_EQ(hex.substr(0, 30), "126a47c81fee41f0879f3e74ee1693");
    const auto folded = FoldHexDigest(hex);
    const std::uint8_t expectedFold[15] = {39,  68,  204, 110, 80,  164, 92, 188,
                                           120, 143, 235, 154, 164, 239, 205};
    for (int j = 0; j < 15; ++j) EXPECT_EQ(folded[j], expectedFold[j]) << "folded byte " << j;
    EXPECT_EQ(FoldHexDigest("3f")[0], 32);

    // Row and column of each character. The row is folded byte k mod 105; the column is folded
    // byte (k + 1) mod the text length, again mod 105. "Facebook" has 8 units, so character 7 has
    // row 188 % 105 = 83 and wraps to byte 0 for column 39, and character 8 has row 120 % 105 = 15
    // and column 68 from byte 1.
    const std::pair<int, int> cells[15] = {{39, 68}, {68, 99}, {99, 5},  {5, 80},  {80, 59},
                                           {59, 92}, {92, 83}, {83, 39}, {15, 68}, {38, 99},
                                           {25, 5},  {49, 80}, {59, 59}, {29, 92}, {100, 83}};
    const Pool pool = RandomPool();
    const std::string symbols = Derive(pool, u"Facebook");
    const std::string alnum = Derive(pool, u"Facebook", u"", u"", 15, false);
    ASSERT_EQ(symbols.size(), 15u);
    ASSERT_EQ(alnum.size(), 15u);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(symbols[k], pool.SymbolsCell(cells[k].first, cells[k].second)) << k;
        EXPECT_EQ(alnum[k], pool.AlnumCell(cells[k].first, cells[k].second)) << k;
    }
}

TEST(Derivation, EmptyJoinedTextGivesNothing) {
    EXPECT_FALSE(GeneratePassword(RandomPool(), {u"", u"", u"", 15, true}).has_value());
}

TEST(Derivation, PartsAreJoinedWithoutSeparator) {
    const Pool pool = RandomPool();
    EXPECT_EQ(Derive(pool, u"site", u"secret"), Derive(pool, u"sitesecret"));
    // With no master password the user name follows the site directly, so the joined text is the
    // same as with "bob" in the master's place.
    EXPECT_EQ(Derive(pool, u"site", u"", u"bob"), Derive(pool, u"site", u"bob"));
    EXPECT_NE(Derive(pool, u"site"), Derive(pool, u"Site"));
}

TEST(Derivation, LengthsAndPrefixes) {
    const Pool pool = RandomPool();
    const std::string longest = Derive(pool, u"example.org", u"m", u"u", 64);
    ASSERT_EQ(longest.size(), 64u);
    for (int n = kMinPasswordLength; n <= kMaxPasswordLength; ++n) {
        // Neither row nor column depends on the requested length, so a shorter password is the
        // start of the longest one.
        EXPECT_EQ(Derive(pool, u"example.org", u"m", u"u", n), longest.substr(0, n)) << n;
    }
}

TEST(Derivation, OneCharacterTextUsesFoldedByteZeroForEveryColumn) {
    const Pool pool = RandomPool();
    const auto folded = FoldHexDigest(Sha2HexDigest("x", 512));
    const std::string password = Derive(pool, u"x", u"", u"", 64);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(password[k], pool.SymbolsCell(folded[k] % 105, folded[0] % 105)) << k;
    }
}

// With more than 64 units the 64th character's column byte would be folded byte 64, one past
// the end; it wraps to folded byte 0.
TEST(Derivation, ColumnByteOfTheLastCharacterOfALongText) {
    const Pool pool = RandomPool();
    const std::u16string site(70, u'a');
    const auto folded = FoldHexDigest(Sha2HexDigest(std::string(70, 'a'), 512));
    const std::string password = Derive(pool, site, u"", u"", 64);
    ASSERT_EQ(password.size(), 64u);
    EXPECT_EQ(password[63], pool.SymbolsCell(folded[63] % 105, folded[0] % 105));
    // Character 62 still takes the next byte, 63, for its column; the wrap touches only the last
    // character.
    EXPECT_EQ(password[62], pool.SymbolsCell(folded[62] % 105, folded[63] % 105));
}

TEST(Derivation, AlphabetOfEachTable) {
    const Pool pool = RandomPool();
    bool sawSymbol = false;
    for (int i = 0; i < 200; ++i) {
        // Gives 200 different sites: the letter runs through A to Z, and an x is added after each
        // full round, so 0 is "siteA", 26 is "siteAx" and 27 is "siteBx".
        const std::u16string site = u"site" +
                                    std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                    std::u16string(static_cast<std::size_t>(i / 26), u'x');
        for (char c : Derive(pool, site, u"", u"", 64, false))
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
        for (char c : Derive(pool, site, u"", u"", 64, true)) {
            ASSERT_TRUE(c >= 0x20 && c <= 0x7E);
            sawSymbol |= !std::isalnum(static_cast<unsigned char>(c));
        }
    }
    EXPECT_TRUE(sawSymbol);
}

TEST(Derivation, PoolNeverBuiltGivesEmptyPassword) {
    // The result is present but empty here, unlike the empty joined text, which gives no value at
    // all.
    EXPECT_EQ(Derive(Pool{}, u"Facebook"), "");
}

TEST(Derivation, TextIsHashedInTheWesternCodePage) {
    const Pool pool = RandomPool();
    EXPECT_EQ(Derive(pool, u"caf\u00e9"), Derive(pool, u"caf\u00e9"));
    // "Ā" has no byte of its own and is hashed as its best fit "A"; "中" has none and becomes "?".
    EXPECT_EQ(Derive(pool, u"\u0100bc"), Derive(pool, u"Abc"));
    EXPECT_EQ(Derive(pool, u"\u4e2d"), Derive(pool, u"?"));
    EXPECT_NE(Derive(pool, u"\u00e9"), Derive(pool, u"e"));
}

}  // namespace
}  // namespace tessaro
