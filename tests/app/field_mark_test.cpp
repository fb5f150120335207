/*
 * Builds the marks shown beside the form's fields from a pool, a text or a number, and checks that
 * each is visible when it has something to tell. The keyfile is loaded first because both
 * fingerprint marks draw on the pool, and UnlessHidden then takes the finished keyfile mark.
 */
#include "field_mark.h"

#include <gtest/gtest.h>

#include "catalogue.h"
#include "derivation.h"
#include "fingerprint.h"
#include "keyfile.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

TEST(FieldMark, ShowsWhatThereIsAndHidesWithItsField) {
    const Pool none;
    EXPECT_FALSE(KeyfileFingerprintMark(none).visible);
    // A typed password is not enough: this mark needs a loaded pool as well, just as a loaded pool
    // needs a non-empty password further down.
    EXPECT_FALSE(MasterFingerprintMark(none, u"master").visible);

    test::TempDir dir;
    Pool pool;
    ASSERT_EQ(LoadKeyfile(dir.Write("key.bin", test::PatternBytes(60'000, 3)), pool),
              KeyfileStatus::Loaded);
    const FieldMark keyfile = KeyfileFingerprintMark(pool);
    const Fingerprint expected = *KeyfileFingerprint(pool);
    EXPECT_TRUE(keyfile.visible);
    EXPECT_EQ(keyfile.kind, MarkKind::Fingerprint);
    EXPECT_EQ(keyfile.label, expected.code);
    ASSERT_EQ(keyfile.glyphs.size(), 3u);
    EXPECT_EQ(keyfile.glyphs[0].glyph, std::string(expected.Symbol(0).glyph));
    EXPECT_FALSE(keyfile.text.empty());
    EXPECT_FALSE(MasterFingerprintMark(pool, u"").visible);
    EXPECT_TRUE(MasterFingerprintMark(pool, u"master").visible);

    EXPECT_FALSE(AnsiWarningMark(u"example.org", AnsiTextKind::Shown).visible);
    // These characters are outside the code page, while the plain ASCII name above needs no
    // warning.
    EXPECT_TRUE(AnsiWarningMark(u"\u4f8b\u3048.jp", AnsiTextKind::Shown).visible);

    const FieldMark countdown = ClipboardMark(45);
    EXPECT_TRUE(countdown.visible);
    EXPECT_EQ(countdown.kind, MarkKind::Countdown);
    EXPECT_NE(countdown.label.find("45"), std::string::npos);
    EXPECT_FALSE(ClipboardMark(0).visible);

    const FieldMark hidden = UnlessHidden(keyfile, true);
    EXPECT_FALSE(hidden.visible);
    EXPECT_TRUE(hidden.glyphs.empty());
    EXPECT_TRUE(hidden.text.empty());  // nothing of it is left for a screen reader either
    // With hiding off, the mark must come back unchanged.
    EXPECT_EQ(UnlessHidden(keyfile, false), keyfile);
}

}  // namespace
}  // namespace tessaro
