#include "keyfile_strength.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "keyfile.h"
#include "keyfile_warnings.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

std::vector<std::uint8_t> Repeated(std::string_view pattern, std::size_t size) {
    std::vector<std::uint8_t> out;
    while (out.size() < size) out.insert(out.end(), pattern.begin(), pattern.end());
    out.resize(size);
    return out;
}

// Real prose: the licence texts every Debian system carries, joined until there is enough.
std::vector<std::uint8_t> LicenceText() {
    std::vector<std::uint8_t> text;
    for (const char* name : {"GPL-3", "GPL-2", "LGPL-3", "LGPL-2.1", "Apache-2.0", "MPL-2.0",
                             "Artistic", "GFDL-1.3"}) {
        std::ifstream in(std::string("/usr/share/common-licenses/") + name, std::ios::binary);
        text.insert(text.end(), std::istreambuf_iterator<char>(in),
                    std::istreambuf_iterator<char>());
    }
    return text;
}

// The tables of a file's first 10 MiB, built here: loading refuses the degenerate ones.
KeyfileStrength MeasureFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    if (bytes.size() > kMaxKeyfileBytes) bytes.resize(kMaxKeyfileBytes);
    Pool pool;
    BuildTabulaRecta(pool, bytes);
    return MeasureKeyfileStrength(pool);
}

TEST(KeyfileStrength, LevelsOfRealFiles) {
    const test::TempDir dir;
    std::vector<std::uint8_t> halfZero = test::PatternBytes(120'000, 3);
    std::fill(halfZero.begin() + 60'000, halfZero.end(), 0);

    // A sparse file: a megabyte that the file system holds as a hole.
    const std::filesystem::path sparse = dir.path() / "sparse";
    std::ofstream(sparse).close();
    std::filesystem::resize_file(sparse, 1 << 20);

    const std::vector<std::uint8_t> text = LicenceText();
    ASSERT_GE(text.size(), 100'000u) << "the licence texts are missing";

    const struct {
        std::filesystem::path path;
        KeyfileStrengthLevel level;
        int symbolsDistinct;  // 0: not checked
    } cases[] = {
        {dir.Write("zeros", std::vector<std::uint8_t>(100'000, 0)), KeyfileStrengthLevel::Weak, 1},
        {sparse, KeyfileStrengthLevel::Weak, 1},
        {dir.Write("one-byte", Repeated("A", 100'000)), KeyfileStrengthLevel::Weak, 1},
        // 121,276 bytes make blocks of 11, so the blocks alternate between two sums.
        {dir.Write("two-bytes", Repeated("AB", 121'276)), KeyfileStrengthLevel::Weak, 2},
        {dir.Write("one-line", Repeated("The quick brown fox jumps over the lazy dog.\n", 135'000)),
         KeyfileStrengthLevel::Weak, 0},
        {dir.Write("half-zero", halfZero), KeyfileStrengthLevel::Fair, 95},
        {dir.Write("text", text), KeyfileStrengthLevel::Good, 95},
        {dir.Write("random", test::PatternBytes(1'000'000, 5)), KeyfileStrengthLevel::Good, 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        const KeyfileStrength s = MeasureFile(c.path);
        EXPECT_EQ(s.level, c.level) << s.symbols.bitsPerCell << " bits";
        if (c.symbolsDistinct > 0) {
            EXPECT_EQ(s.symbols.distinct, c.symbolsDistinct);
        }
    }
}

// Degenerate keyfiles are refused: their passwords repeat one character or a short pattern.
// Weak ones just above stay usable, with their warning. 60,001 bytes make blocks of 5.
TEST(KeyfileStrength, DegenerateKeyfilesAreRefusedWeakOnesLoad) {
    const test::TempDir dir;
    std::vector<std::uint8_t> sparseRandom = test::PatternBytes(60'001, 3);
    for (std::size_t i = 0; i < sparseRandom.size(); ++i) {
        if (i % 40 != 0) sparseRandom[i] = 0;
    }
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        KeyfileStatus status;
    } cases[] = {
        {"zeros", std::vector<std::uint8_t>(60'001, 0), KeyfileStatus::Degenerate},
        {"one byte repeated", Repeated("A", 60'001), KeyfileStatus::Degenerate},
        {"a 3-byte pattern", Repeated("ABC", 60'001), KeyfileStatus::Degenerate},
        {"a 4-byte pattern (2.00 bits)", Repeated("ABCD", 60'001), KeyfileStatus::Degenerate},
        {"one random byte in 40, the rest zeros", sparseRandom, KeyfileStatus::Degenerate},
        {"a 16-byte pattern: weak", Repeated("A1b2C3d4E5f6G7h8", 60'001), KeyfileStatus::Loaded},
        {"one line of text repeated: weak",
         Repeated("The quick brown fox jumps over the lazy dog.\n", 60'001), KeyfileStatus::Loaded},
        {"random bytes", test::PatternBytes(60'001, 4), KeyfileStatus::Loaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir.Write("keyfile", c.bytes);
        const KeyfileStrength measured = MeasureFile(file);
        Pool pool;
        EXPECT_EQ(LoadKeyfile(file, pool), c.status) << measured.symbols.bitsPerCell << " bits";
        EXPECT_EQ(pool.ready, c.status == KeyfileStatus::Loaded);
        EXPECT_EQ(measured.symbols.bitsPerCell < kDegenerateKeyfileBelowBits,
                  c.status == KeyfileStatus::Degenerate);
    }
}

TEST(KeyfileStrength, EntropyOfBothTables) {
    Pool pool;
    BuildTabulaRecta(pool, Repeated("A", 100'000));
    KeyfileStrength s = MeasureKeyfileStrength(pool);
    EXPECT_EQ(s.symbols.bitsPerCell, 0.0);
    EXPECT_EQ(s.alnum.bitsPerCell, 0.0);
    EXPECT_EQ(s.alnum.distinct, 1);

    BuildTabulaRecta(pool, Repeated("AB", 121'276));
    s = MeasureKeyfileStrength(pool);
    EXPECT_NEAR(s.symbols.bitsPerCell, 1.0, 1e-3);  // two characters, nearly half the cells each
    EXPECT_NEAR(s.alnum.bitsPerCell, 1.0, 1e-3);

    // Random bytes come close to what each alphabet gives at most: 105 symbols with the digits
    // twice (6.52 bits), 72 letters and digits with the digits twice (5.89 bits).
    BuildTabulaRecta(pool, test::PatternBytes(2'000'000, 9));
    s = MeasureKeyfileStrength(pool);
    EXPECT_NEAR(s.symbols.bitsPerCell, 6.52, 0.03);
    EXPECT_NEAR(s.alnum.bitsPerCell, 5.89, 0.03);
    EXPECT_EQ(s.symbols.distinct, 95);
    EXPECT_EQ(s.alnum.distinct, 62);

    // A pool never built is all zero cells.
    EXPECT_EQ(MeasureKeyfileStrength(Pool{}).level, KeyfileStrengthLevel::Weak);
}

TEST(PublicKeyfile, SystemFilesByTheirRealPath) {
    const test::TempDir dir;
    const std::filesystem::path ls = "/bin/ls";
    ASSERT_TRUE(std::filesystem::exists(ls));
    const std::filesystem::path copy = dir.path() / "ls";
    std::filesystem::copy_file(ls, copy);
    const std::filesystem::path link = dir.path() / "link-to-ls";
    std::filesystem::create_symlink(ls, link);
    const std::filesystem::path fakeUsr = dir.path() / "usr" / "bin" / "ls";
    std::filesystem::create_directories(fakeUsr.parent_path());
    std::filesystem::copy_file(ls, fakeUsr);
    const std::filesystem::path linkedDir = dir.path() / "share";
    std::filesystem::create_directory_symlink("/usr/share", linkedDir);

    const struct {
        std::filesystem::path path;
        bool isPublic;
    } cases[] = {
        {ls, true},
        {"/etc/passwd", true},
        {"/usr/share/no-such-file", true},  // judged as written when it cannot be resolved
        {"/lib64/anything", true},
        {copy, false},  // a copy is the user's own file to judge by its content
        {link, true},   // a link leads to the system's file
        {linkedDir / "common-licenses", true},
        {fakeUsr, false},       // "usr" deeper down is not the system folder
        {"/usrx/file", false},  // whole components only
        {"/library/file", false},
        {"/usr/../tmp/file", false},
        {"/home/someone/photo.jpg", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPublicKeyfile(c.path), c.isPublic) << c.path;
    }
}

// The one list both front ends show: the strength however the pool was loaded, "public" only for
// a plain keyfile (a system file as host says nothing about the keyfile sealed in it).
TEST(KeyfileWarnings, StrengthAlwaysPublicOnlyForAPlainKeyfile) {
    const test::TempDir dir;
    Pool weak, good;
    ASSERT_EQ(LoadKeyfile(dir.Write("weak", test::WeakBytes(60'000)), weak), KeyfileStatus::Loaded);
    ASSERT_EQ(LoadKeyfile(dir.Write("varied", test::PatternBytes(200'000)), good),
              KeyfileStatus::Loaded);
    ASSERT_EQ(MeasureKeyfileStrength(good).level, KeyfileStrengthLevel::Good);
    constexpr KeyfileWarning weakWarning = KeyfileWarning::Weak,
                             publicWarning = KeyfileWarning::Public;
    const std::filesystem::path system = "/bin/ls", own = dir.path() / "varied";

    struct Case {
        const char* what;
        const Pool* pool;
        PoolOrigin origin;
        std::vector<KeyfileWarning> expected;
    };
    const Pool never;
    const Case cases[] = {
        {"good, own", &good, {PoolLoad::Keyfile, own}, {}},
        {"good, system file", &good, {PoolLoad::Keyfile, system}, {publicWarning}},
        {"weak, system file", &weak, {PoolLoad::Keyfile, system}, {weakWarning, publicWarning}},
        {"weak, mounted from a system file",
         &weak,
         {PoolLoad::MountedAppended, system},
         {weakWarning}},
        {"good, mounted from a system file", &good, {PoolLoad::MountedAppended, system}, {}},
        // No trailer for this password: said first, whatever the pool.
        {"mount that fell back",
         &good,
         {PoolLoad::MountedStandalone, system},
         {KeyfileWarning::MountFallback}},
        {"weak mount that fell back",
         &weak,
         {PoolLoad::MountedStandalone, system},
         {KeyfileWarning::MountFallback, weakWarning}},
        // The end held another or a cut-off seal, an earlier one was mounted: said first too.
        {"weak mount of an earlier seal",
         &weak,
         {PoolLoad::MountedEarlier, system},
         {KeyfileWarning::MountedEarlier, weakWarning}},
        {"no pool", &never, {PoolLoad::Keyfile, system}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeyfileWarnings(*c.pool, c.origin), c.expected);
    }
}

}  // namespace
}  // namespace tessaro
