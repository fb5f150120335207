// The seal and mount workflows with a front end that only records what it was told, in order.
#include "keyfile_workflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_messages.h"
#include "keyfile_strength.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

using test::PatternBytes;
using test::TempDir;

// Each step as one line: "busy", "failed <status> <file>", "warn <text>", "sealed <fingerprint>",
// "mounted <load>", "mounted warn <text>".
class Recorder final : public SealSteps, public MountSteps, public LoadSteps {
public:
    // The entry is made before the work runs, and the work has finished when Busy returns. So
    // "busy" stands ahead of whatever the workflow reports from the result of that work.
    void Busy(const std::function<void()>& work) override {
        steps.push_back("busy");
        work();
    }
    // Just the last path component is kept, since the temporary directory in front of it is not a
    // fixed name the expected lists could spell out.
    void Failed(const CryptResult& result, const std::filesystem::path& path) override {
        steps.push_back("failed " + std::to_string(static_cast<int>(result.status)) + " " +
                        path.filename().string());
    }
    // One entry for each warning, so a call with an empty list leaves no trace. A test that
    // expects no "warn" line therefore accepts both no call and a call with nothing to say.
    void Warn(const std::vector<KeyfileWarning>& warnings) override {
        for (const KeyfileWarning warning : warnings)
            steps.push_back("warn " + KeyfileWarningMessage(warning));
    }
    // The fingerprint is optional; "none" keeps the entry's shape when there is no code to print.
    void Sealed(const std::filesystem::path& keyfile, const std::filesystem::path& host,
                const std::optional<Fingerprint>& fingerprint) override {
        steps.push_back("sealed " + keyfile.filename().string() + " " + host.filename().string() +
                        " " + (fingerprint ? fingerprint->code : "none"));
    }
    // The question is recorded before it is answered, so a declined fallback still shows up in the
    // steps.
    bool AcceptStandalone(const std::filesystem::path& source) override {
        steps.push_back("standalone? " + source.filename().string());
        return acceptStandalone;
    }
    // How the pool was loaded comes first, then its warnings under a prefix of their own, which
    // keeps them apart from those that arrive through Warn.
    void Mounted(const PoolOrigin& origin, const std::vector<KeyfileWarning>& warnings) override {
        steps.push_back("mounted " + std::to_string(static_cast<int>(origin.load)));
        for (const KeyfileWarning warning : warnings)
            steps.push_back("mounted warn " + KeyfileWarningMessage(warning));
    }

    // std::to_string prints a floating-point share with six decimals, so a share of 1.0 is
    // recorded as "asked 1.000000". Expected texts have to be built with the same call on a
    // double.
    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        steps.push_back("asked " + std::to_string(measured.commonestShare));
        return agree;
    }
    void LoadFailed(const KeyfileResult& result, const std::filesystem::path& path) override {
        steps.push_back("load failed " + std::to_string(static_cast<int>(result.status)) + " " +
                        path.filename().string());
    }
    void Loaded(const PoolOrigin& origin, const std::vector<KeyfileWarning>& warnings) override {
        steps.push_back("loaded " + origin.path.filename().string());
        for (const KeyfileWarning warning : warnings)
            steps.push_back("loaded warn " + KeyfileWarningMessage(warning));
    }

    std::vector<std::string> steps;
    // By default a degenerate keyfile is refused and the standalone fallback is accepted, so a
    // test has to set just the answer that differs.
    bool agree = false;  // the answer to a degenerate keyfile's question
    bool acceptStandalone = true;
};

// Spells the same line as Recorder::Failed, so expected lists can name the status by its
// enumerator. A change to the format there has to be made here too.
std::string Failed(CryptStatus status, const char* file) {
    return "failed " + std::to_string(static_cast<int>(status)) + " " + file;
}

// Seals a good and a weak keyfile into the same host in turn, then tries to seal a file onto
// itself. The recorded order is the point: a warning has to come before the entry for the second
// busy stretch, and the report of success comes last.
TEST(SealWorkflow, WarnsThenReportsTheFingerprintReadBack) {
    TempDir dir;
    const auto good = dir.Write("good.bin", PatternBytes(60'000, 3));
    const auto weak = dir.Write("weak.bin", test::WeakBytes(60'000));
    const auto host = dir.Write("host.jpg", PatternBytes(1'000, 4));
    const std::string weakText = KeyfileWarningMessage(KeyfileWarning::Weak);

    Recorder good1;
    ASSERT_EQ(SealWithReport(good1, u"correct horse", good, host), CryptStatus::Sealed);
    Pool pool;
    // Mounting the host separately gives the code to expect, so the report is compared with what
    // the sealed file really yields and not with the source keyfile.
    ASSERT_EQ(MountSealedKeyfile(u"correct horse", host, pool), CryptStatus::MountedAppended);
    const std::string code = KeyfileFingerprint(pool)->code;
    EXPECT_EQ(good1.steps,
              (std::vector<std::string>{"busy", "busy", "sealed good.bin host.jpg " + code}));

    Recorder weak1;
    ASSERT_EQ(SealWithReport(weak1, u"correct horse", weak, host), CryptStatus::Sealed);
    // Four entries: busy, the warning, busy, sealed. The good keyfile above gave the same list
    // without the warning. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(weak1.steps.size(), 4u);
    EXPECT_EQ(weak1.steps[1], "warn " + weakText);
    EXPECT_TRUE(weak1.steps[3].starts_with("sealed weak.bin host.jpg "));

    // Onto itself: refused, about the host, before anything is written; the check that runs
    // before a password is asked for says the same.
    Recorder itself;
    // Source and host are the same path. One busy stretch is enough to find that out, and the
    // unchanged size of 60,000 bytes shows that nothing was appended.
    ASSERT_EQ(SealWithReport(itself, u"correct horse", weak, weak), CryptStatus::OntoItself);
    EXPECT_EQ(itself.steps,
              (std::vector<std::string>{"busy", Failed(CryptStatus::OntoItself, "weak.bin")}));
    EXPECT_EQ(std::filesystem::file_size(weak), 60'000u);
    Recorder early;
    // The early check reports the same failure without a "busy" entry, and for acceptable files it
    // reports nothing at all, so the caller can go straight on to the password.
    EXPECT_FALSE(SealFilesAcceptable(early, weak, weak));
    EXPECT_EQ(early.steps, (std::vector<std::string>{Failed(CryptStatus::OntoItself, "weak.bin")}));
    Recorder fine;
    EXPECT_TRUE(SealFilesAcceptable(fine, weak, host));
    EXPECT_TRUE(fine.steps.empty());
}

// The two halves fail on different files: first the keyfile is too small, then the host is not a
// regular file. In both the failure is the last entry, with no warning or success after it.
TEST(SealWorkflow, FailureNamesTheFileItIsAboutAndEndsTheWork) {
    TempDir dir;
    const auto good = dir.Write("good.bin", PatternBytes(60'000, 3));
    const auto small = dir.Write("small.bin", PatternBytes(100, 3));
    Recorder keyfile;
    EXPECT_EQ(SealWithReport(keyfile, u"correct horse", small, dir.path() / "host"),
              CryptStatus::TooSmall);
    EXPECT_EQ(keyfile.steps,
              (std::vector<std::string>{"busy", Failed(CryptStatus::TooSmall, "small.bin")}));
    // The host did not exist before, so its absence shows that the keyfile was refused before a
    // host file was created.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "host"));

    Recorder host;
    // The temporary directory itself is passed as the host. The failure must name the directory,
    // not the good keyfile.
    EXPECT_EQ(SealWithReport(host, u"correct horse", good, dir.path()),
              CryptStatus::DestinationNotRegular);
    EXPECT_EQ(host.steps,
              (std::vector<std::string>{"busy", Failed(CryptStatus::DestinationNotRegular,
                                                       dir.path().filename().string().c_str())}));
}

TEST(MountWorkflow, SaysHowThePoolWasLoadedOrLeavesItAlone) {
    TempDir dir;
    const auto weak = dir.Write("weak.bin", test::WeakBytes(60'000));
    const auto host = dir.Write("host.jpg", PatternBytes(1'000, 4));
    // Sealed without a front end, since this test is about the entries made while mounting.
    ASSERT_EQ(SealKeyfile(u"correct horse", weak, host), CryptStatus::Sealed);
    const std::string weakText = KeyfileWarningMessage(KeyfileWarning::Weak);

    Pool pool;
    Recorder right;
    EXPECT_EQ(MountWithWarnings(right, u"correct horse", host, pool), CryptStatus::MountedAppended);
    EXPECT_EQ(right.steps,
              (std::vector<std::string>{
                  "busy", "mounted " + std::to_string(static_cast<int>(PoolLoad::MountedAppended)),
                  "mounted warn " + weakText}));
    // A copy of the pool as the right password gives it, against which the later attempts are
    // compared.
    const Pool mounted = pool;

    // A wrong password falls back to the whole file: only with consent, and then it is said
    // first. Declined, the pool is as it was and nothing is said as failed.
    Recorder declined;
    declined.acceptStandalone = false;
    EXPECT_EQ(MountWithWarnings(declined, u"wrong horse", host, pool),
              CryptStatus::StandaloneDeclined);
    EXPECT_EQ(declined.steps, (std::vector<std::string>{"busy", "standalone? host.jpg"}));
    EXPECT_EQ(pool.symbols, mounted.symbols);
    Recorder wrong;
    EXPECT_EQ(MountWithWarnings(wrong, u"wrong horse", host, pool), CryptStatus::MountedStandalone);
    // The entries are busy, the question, how the pool was loaded, and then the first warning at
    // index 3. More warnings may follow, so the size is only bounded from below.
    ASSERT_GE(wrong.steps.size(), 4u);
    EXPECT_EQ(wrong.steps[1], "standalone? host.jpg");
    EXPECT_EQ(wrong.steps[3],
              "mounted warn " + KeyfileWarningMessage(KeyfileWarning::MountFallback));
    // The fallback makes its pool from the whole file, so its symbols differ from those of the
    // sealed keyfile.
    EXPECT_NE(pool.symbols, mounted.symbols);

    Recorder missing;
    // The fallback replaced the pool, so it is mounted again with the right password. Without this
    // the comparison with the saved copy after the failed mount would not hold.
    ASSERT_EQ(MountWithWarnings(right, u"correct horse", host, pool), CryptStatus::MountedAppended);
    EXPECT_EQ(MountWithWarnings(missing, u"correct horse", dir.path() / "gone", pool),
              CryptStatus::DoesNotExist);
    EXPECT_EQ(missing.steps,
              (std::vector<std::string>{"busy", Failed(CryptStatus::DoesNotExist, "gone")}));
    // A failed mount must leave an already loaded pool ready and with the same symbols.
    EXPECT_TRUE(pool.ready);
    EXPECT_EQ(pool.symbols, mounted.symbols);

    // What can be said before the password is asked for.
    Recorder early;
    // A missing file is reported here without a busy entry; for a file that is there the recorder
    // stays empty.
    EXPECT_FALSE(MountFileAcceptable(early, dir.path() / "gone"));
    EXPECT_EQ(early.steps, (std::vector<std::string>{Failed(CryptStatus::DoesNotExist, "gone")}));
    Recorder fine;
    EXPECT_TRUE(MountFileAcceptable(fine, host));
    EXPECT_TRUE(fine.steps.empty());
}

// The order shows in the rows where both inputs are bad. Sealing with a mismatched retype and an
// empty path gives Mismatch with noInputFile false, as the path is not reached. Mounting with
// "short" and an empty path gives noInputFile with the password still Accepted, as it is not
// judged yet.
TEST(CryptRequestCheck, SealChecksThePasswordFirstAndMountThePathFirst) {
    const struct {
        CryptRequestCheck check;
        SealPasswordStatus password;
        bool noInputFile;
    } cases[] = {
        {CheckSealRequest(u"correct horse", u"correct horse", u"key"), SealPasswordStatus::Accepted,
         false},
        {CheckSealRequest(u"correct horse", u"correct horsE", u""), SealPasswordStatus::Mismatch,
         false},
        {CheckSealRequest(u"short", u"short", u"key"), SealPasswordStatus::TooShort, false},
        {CheckSealRequest(u"correct horse", u"correct horse", u""), SealPasswordStatus::Accepted,
         true},
        // Given once: no retype to match, the code-page rule still holds.
        {CheckSealRequest(u"\u043f\u0430\u0440\u043e\u043b\u044c", std::nullopt, u"key"),
         SealPasswordStatus::NotInCodePage, false},
        {CheckMountRequest(u"short", u""), SealPasswordStatus::Accepted, true},
        {CheckMountRequest(u"short", u"file"), SealPasswordStatus::TooShort, false},
        // Mounting takes any password of the right length, so older files keep opening.
        {CheckMountRequest(u"\u043f\u0430\u0440\u043e\u043b\u044c", u"file"),
         SealPasswordStatus::Accepted, false},
    };
    // tessaro-cli asks the password rule alone, as it reads the password once or twice.
    EXPECT_EQ(CheckRequestPassword(true, u"\u043f\u0430\u0440\u043e\u043b\u044c"),
              SealPasswordStatus::NotInCodePage);
    // The first argument chooses the rule: true applies the one for sealing, which includes the
    // code page, and false the one for mounting, which leaves it out. The length is checked for
    // mounting too, as "short" shows below.
    EXPECT_EQ(CheckRequestPassword(false, u"\u043f\u0430\u0440\u043e\u043b\u044c"),
              SealPasswordStatus::Accepted);
    EXPECT_EQ(CheckRequestPassword(true, u"correct horse", u"correct horsE"),
              SealPasswordStatus::Mismatch);
    EXPECT_EQ(CheckRequestPassword(false, u"short"), SealPasswordStatus::TooShort);
    for (const auto& c : cases) {
        EXPECT_EQ(c.check.password, c.password);
        EXPECT_EQ(c.check.noInputFile, c.noInputFile);
        // Ready needs both parts: the row with an accepted password and an empty path is still not
        // ready.
        EXPECT_EQ(c.check.Ready(), c.password == SealPasswordStatus::Accepted && !c.noInputFile);
    }
}

// A degenerate keyfile: the question comes between two busy reads, outside them; No ends the
// work with the refusal and nothing written, Yes seals it and a mount of it asks again.
TEST(KeyfileConsentWorkflow, AsksBeforeSealingOrMountingADegenerateKeyfile) {
    TempDir dir;
    // A single byte value throughout, so the commonest one has a share of exactly 1.0, which is
    // the number the question must carry.
    const auto zeros = dir.Write("zeros.bin", std::vector<std::uint8_t>(60'000, 0));
    const auto host = dir.Write("host.jpg", PatternBytes(1'000, 4));
    const std::string asked = "asked " + std::to_string(1.0);

    Recorder no;
    EXPECT_EQ(SealWithReport(no, u"correct horse", zeros, host), CryptStatus::Degenerate);
    EXPECT_EQ(no.steps, (std::vector<std::string>{"busy", asked,
                                                  Failed(CryptStatus::Degenerate, "zeros.bin")}));
    // The host still has its original 1,000 bytes, so refusing left it without an appended
    // keyfile.
    EXPECT_EQ(std::filesystem::file_size(host), 1'000u);

    Recorder yes;
    yes.agree = true;
    ASSERT_EQ(SealWithReport(yes, u"correct horse", zeros, host), CryptStatus::Sealed);
    ASSERT_GE(yes.steps.size(), 4u);
    EXPECT_EQ(yes.steps[1], asked);
    // Consent does not silence the warning: it is still given after the question has been answered
    // with Yes.
    EXPECT_EQ(yes.steps[3], "warn " + KeyfileWarningMessage(KeyfileWarning::Degenerate));

    Pool pool;
    Recorder mountNo;
    // The consent given while sealing does not carry over to mounting. A recorder that says No
    // gets the refusal, and the empty pool stays unready.
    EXPECT_EQ(MountWithWarnings(mountNo, u"correct horse", host, pool), CryptStatus::Degenerate);
    EXPECT_FALSE(pool.ready);
    Recorder mountYes;
    mountYes.agree = true;
    EXPECT_EQ(MountWithWarnings(mountYes, u"correct horse", host, pool),
              CryptStatus::MountedAppended);
    EXPECT_TRUE(pool.ready);
    EXPECT_EQ(mountYes.steps.back(),
              "mounted warn " + KeyfileWarningMessage(KeyfileWarning::Degenerate));

    // A plain load asks the same way: No leaves the pool as it was, Yes loads it.
    Pool loaded;
    Recorder loadNo;
    EXPECT_EQ(LoadWithWarnings(loadNo, zeros, loaded), KeyfileStatus::Degenerate);
    EXPECT_FALSE(loaded.ready);
    // One busy stretch, the question, then the refusal. It arrives through LoadFailed, which has
    // its own prefix and takes a KeyfileStatus, not a CryptStatus.
    EXPECT_EQ(loadNo.steps,
              (std::vector<std::string>{
                  "busy", asked,
                  "load failed " + std::to_string(static_cast<int>(KeyfileStatus::Degenerate)) +
                      " zeros.bin"}));
    Recorder loadYes;
    loadYes.agree = true;
    EXPECT_EQ(LoadWithWarnings(loadYes, zeros, loaded), KeyfileStatus::Loaded);
    EXPECT_TRUE(loaded.ready);
    EXPECT_EQ(loadYes.steps.back(),
              "loaded warn " + KeyfileWarningMessage(KeyfileWarning::Degenerate));
}

// Loads a weak keyfile, which is accepted with a warning and no question, and then tries one that
// is too small on the same pool.
TEST(LoadWorkflow, LoadsAndWarnsOrLeavesThePoolAlone) {
    TempDir dir;
    const auto weak = dir.Write("weak.bin", test::WeakBytes(60'000));
    // One byte short of 50 * 1024, which is still refused.
    const auto small = dir.Write("small.bin", PatternBytes(51'199, 4));
    Pool pool;
    Recorder loaded;
    EXPECT_EQ(LoadWithWarnings(loaded, weak, pool), KeyfileStatus::Loaded);
    EXPECT_EQ(loaded.steps, (std::vector<std::string>{
                                "busy", "loaded weak.bin",
                                "loaded warn " + KeyfileWarningMessage(KeyfileWarning::Weak)}));
    const Pool before = pool;
    Recorder refused;
    // The whole result is kept because it carries the file's size as well as the status it is
    // compared with.
    const KeyfileResult result = LoadWithWarnings(refused, small, pool);
    EXPECT_EQ(result, KeyfileStatus::TooSmall);
    EXPECT_EQ(result.tooSmallSize, 51'199u);  // for the size detail
    EXPECT_EQ(
        refused.steps,
        (std::vector<std::string>{
            "busy", "load failed " + std::to_string(static_cast<int>(KeyfileStatus::TooSmall)) +
                        " small.bin"}));
    // The refused file must not disturb the pool loaded before it.
    EXPECT_EQ(pool.symbols, before.symbols);
}

}  // namespace
}  // namespace tessaro
