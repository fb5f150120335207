/*
 * Checks keyfile and master password fingerprints, first against recorded vectors, then against
 * properties that need none. A vector record holds a recipe for keyfile bytes; these are expanded,
 * built into a pool and fingerprinted, and the result is compared with the recorded symbols, code,
 * line and digest. The other tests use patterned bytes or fixed digests to see what must be
 * absent, equal or different. A pool has to be built before it is fingerprinted, since an unbuilt
 * one gives no value.
 */
#include "fingerprint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "ansi_text.h"
#include "sha2.h"
#include "tabula_recta.h"
#include "temp_dir.h"
#include "vector_file.h"

namespace tessaro {
namespace {

using Vector = test::VectorRecord;

std::vector<Vector> ReadVectors() {
    return test::ReadVectorFile(TESSARO_FINGERPRINT_VECTORS);
}

// Takes two digits at a time, so "3699" gives 0x36 and 0x99. A trailing odd digit is dropped, and
// an empty string gives no bytes.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The bytes are read as unsigned char because a negative char would index before the digits.
    // 0xE9 splits into 14 and 9, so "e9".
    for (unsigned char b : bytes) out += {digits[b >> 4], digits[b & 15]};
    return out;
}

// "stream SEED LENGTH" or "repeat HEX LENGTH", as the vector file defines them.
std::vector<std::uint8_t> KeyfileBytes(const std::string& spec) {
    std::istringstream words(spec);
    std::string kind, arg;
    std::size_t length = 0;
    words >> kind >> arg >> length;
    std::vector<std::uint8_t> out;
    if (kind == "stream") {
        // Each round hashes the seed followed by the counter and appends 32 bytes. A length of 70
        // takes counters 0 to 2, which give 96 bytes, cut to 70 at the end.
        for (std::uint32_t counter = 0; out.size() < length; ++counter) {
            std::vector<std::uint8_t> input(arg.begin(), arg.end());
            // The counter goes in as four bytes, highest first: 258 becomes 0, 0, 1, 2. Another
            // order would change every block after the first.
            for (int shift = 24; shift >= 0; shift -= 8)
                input.push_back(static_cast<std::uint8_t>(counter >> shift));
            Sha2Context ctx;
            if (Sha2Start(256, ctx) != 0) ADD_FAILURE() << "SHA-256 refused";
            Sha2Update(ctx, input);
            std::uint8_t digest[32];
            Sha2Finish(ctx, digest);
            out.insert(out.end(), digest, digest + 32);
        }
    } else {
        // Any kind but "stream" lands here. The pattern must hold at least one whole hex pair, or
        // the loop would never reach the length.
        const std::vector<std::uint8_t> pattern = FromHex(arg);
        while (out.size() < length) out.insert(out.end(), pattern.begin(), pattern.end());
    }
    out.resize(length);
    return out;
}

void ExpectMatches(const Fingerprint& f, const Vector& v) {
    std::ostringstream symbols;
    // The indices are 8-bit values, which a stream would print as characters; int{} makes them
    // numbers, as in "15 15 15".
    symbols << int{f.symbolIndex[0]} << ' ' << int{f.symbolIndex[1]} << ' '
            << int{f.symbolIndex[2]};
    EXPECT_EQ(symbols.str(), v.fields.at("Symbols"));
    EXPECT_EQ(f.code, v.fields.at("Code"));
    // The CLI's line shows the glyphs and the code; the names are the catalogue's.
    EXPECT_NE(v.fields.at("Line").find(f.Glyphs() + ' ' + f.code), std::string::npos);
    const std::vector<std::uint8_t> digest = FromHex(v.fields.at("Digest"));
    // The fixed-size span below needs exactly four bytes, so the length is settled first. A
    // failure here leaves only this function; the calling test goes on with the next record.
    ASSERT_EQ(digest.size(), 4u);
    EXPECT_EQ(FingerprintFromBytes(f.kind, std::span<const std::uint8_t, 4>(digest.data(), 4)), f);
}

TEST(Fingerprint, MatchesTheIndependentVectors) {
    const std::vector<Vector> vectors = ReadVectors();
    int keyfiles = 0, masters = 0;
    for (const Vector& v : vectors) {
        if (v.section == "keyfile") {
            SCOPED_TRACE(v.fields.at("Bytes"));
            Pool pool;
            BuildTabulaRecta(pool, KeyfileBytes(v.fields.at("Bytes")));
            const std::optional<Fingerprint> f = KeyfileFingerprint(pool);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->kind, FingerprintKind::Keyfile);
            ExpectMatches(*f, v);
            ++keyfiles;
        } else if (v.section == "master") {
            SCOPED_TRACE(v.fields.at("Bytes") + " / " + v.fields.at("Text"));
            Pool pool;
            BuildTabulaRecta(pool, KeyfileBytes(v.fields.at("Bytes")));
            const std::u16string text = Utf8ToUtf16(v.fields.at("Text"));
            EXPECT_EQ(ToHex(NarrowToAnsi(text)), v.fields.at("Narrow"));
            const std::optional<Fingerprint> f = MasterPasswordFingerprint(pool, text);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->kind, FingerprintKind::MasterPassword);
            ExpectMatches(*f, v);
            ++masters;
        }
    }
    // Without exact counts, a vector file that lost a section would pass with nothing compared.
    // Records of other sections are passed over uncounted.
    EXPECT_EQ(keyfiles, 6);
    EXPECT_EQ(masters, 15);
}

TEST(Fingerprint, NothingToShowWithoutAPoolOrAMasterPassword) {
    EXPECT_FALSE(KeyfileFingerprint(Pool{}));
    Pool pool;
    BuildTabulaRecta(pool, test::PatternBytes(60'000, 9));
    EXPECT_FALSE(MasterPasswordFingerprint(pool, u""));
    // Without a keyfile there is nothing to key it with, so nothing is shown.
    EXPECT_FALSE(MasterPasswordFingerprint(Pool{}, u"hunter2"));
}

TEST(Fingerprint, FollowsThePoolNotTheFile) {
    const std::vector<std::uint8_t> bytes = test::PatternBytes(200'000, 7);
    Pool a, b;
    BuildTabulaRecta(a, bytes);
    BuildTabulaRecta(b, bytes);
    EXPECT_EQ(KeyfileFingerprint(a), KeyfileFingerprint(b));

    // One byte more changes the blocks: another pool, another fingerprint.
    std::vector<std::uint8_t> other = bytes;
    // Flipping the lowest bit moves this byte by one and keeps the length, so the block size stays
    // the same and only the content differs.
    other[100] ^= 1;
    Pool c;
    BuildTabulaRecta(c, other);
    // If the tables came out equal, the next expectation would say nothing about the fingerprint.
    ASSERT_NE(c.symbols, a.symbols);
    EXPECT_NE(KeyfileFingerprint(c), KeyfileFingerprint(a));

    Pool d;
    BuildTabulaRecta(d, test::PatternBytes(200'000, 8));
    EXPECT_NE(KeyfileFingerprint(d), KeyfileFingerprint(a));

    // The same bytes fingerprinted as a master password give another picture: the domains keep
    // the two kinds apart.
    std::u16string asText(a.symbols.begin(), a.symbols.end());
    asText.append(a.alnum.begin(), a.alnum.end());
    const Fingerprint keyfile = *KeyfileFingerprint(a);
    const Fingerprint master = *MasterPasswordFingerprint(a, asText);
    EXPECT_NE(keyfile.code, master.code);
}

// A typo shows; the same password under another keyfile shows another picture, so a picture seen
// on a screen is no test for guesses without the keyfile.
TEST(Fingerprint, ATypoAndAnotherKeyfileShow) {
    Pool a, b;
    BuildTabulaRecta(a, test::PatternBytes(60'000, 10));
    BuildTabulaRecta(b, test::PatternBytes(60'000, 11));
    EXPECT_NE(MasterPasswordFingerprint(a, u"correct horse"),
              MasterPasswordFingerprint(a, u"correct hose"));
    EXPECT_NE(MasterPasswordFingerprint(a, u"Secret"), MasterPasswordFingerprint(a, u"secret"));
    EXPECT_NE(MasterPasswordFingerprint(a, u"correct horse"),
              MasterPasswordFingerprint(b, u"correct horse"));
}

TEST(Fingerprint, TextForms) {
    const std::uint8_t bytes[4] = {0x36, 0x99, 0x93, 0x70};
    const Fingerprint f = FingerprintFromBytes(FingerprintKind::Keyfile, bytes);
    EXPECT_EQ(f.Glyphs(), "\u25A0 \u273F \u2691");

    const std::uint8_t low[4] = {0, 0, 0, 0}, high[4] = {0xff, 0xff, 0xff, 0xff};
    // All bits clear and all bits set give the two ends of the range: 0000 against ZZZZ, with 15
    // as the highest symbol index.
    EXPECT_EQ(FingerprintFromBytes(FingerprintKind::Keyfile, low).code, "0000");
    EXPECT_EQ(FingerprintFromBytes(FingerprintKind::Keyfile, high).code, "ZZZZ");
    EXPECT_EQ(FingerprintFromBytes(FingerprintKind::Keyfile, high).symbolIndex,
              (std::array<std::uint8_t, 3>{15, 15, 15}));
}

TEST(Fingerprint, SymbolsAreDistinctSingleCharacters) {
    std::set<std::string> glyphs;
    for (const FingerprintSymbol& s : kFingerprintSymbols) {
        // One UTF-16 unit rules out glyphs that need a surrogate pair or a second, combining code
        // point.
        EXPECT_EQ(Utf8ToUtf16(s.glyph).size(), 1u) << s.glyph;
        glyphs.insert(s.glyph);
    }
    EXPECT_EQ(glyphs.size(), kFingerprintSymbolCount);
    EXPECT_EQ(std::string(kFingerprintCodeAlphabet).find_first_of("ILOU"), std::string::npos);
}

}  // namespace
}  // namespace tessaro
