#include "form_marks.h"

#include <gtest/gtest.h>

#include "keyfile.h"
#include "keyfile_warnings.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

// "Hide" takes the fingerprints away with the fields; every warning stays in view.
TEST(FormMarks, HideTakesTheFingerprintsNeverAWarning) {
    test::TempDir dir;
    Pool pool;
    ASSERT_EQ(LoadKeyfile(dir.Write("key.bin", test::PatternBytes(60'000, 3)), pool),
              KeyfileStatus::Loaded);
    const FieldMark fingerprint = KeyfileFingerprintMark(pool);
    const FieldMark warning = KeyfileWarningMark({KeyfileWarning::MountFallback});
    ASSERT_TRUE(warning.visible);
    for (const bool hide : {false, true}) {
        const FormMarks marks =
            MarksOfForm({pool, warning, fingerprint, u"\u043f\u0430\u0440\u043e\u043b\u044c",
                         u"\u4f8b.jp", u"Zo\u00eb", hide});
        SCOPED_TRACE(hide ? "hidden" : "shown");
        ASSERT_EQ(marks.keyfile.size(), 2u);
        EXPECT_TRUE(marks.keyfile[0].visible);  // the warning
        EXPECT_EQ(marks.keyfile[1].visible, !hide);
        ASSERT_EQ(marks.masterPassword.size(), 2u);
        EXPECT_TRUE(marks.masterPassword[0].visible);  // its characters are replaced
        EXPECT_EQ(marks.masterPassword[1].visible, !hide);
        EXPECT_TRUE(marks.siteName.at(0).visible);
        EXPECT_FALSE(marks.username.at(0).visible);  // ë is in the code page
    }
}

}  // namespace
}  // namespace tessaro
