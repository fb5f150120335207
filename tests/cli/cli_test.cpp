#include "cli_app.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ansi_text.h"
#include "derivation.h"
#include "keyfile.h"
#include "temp_dir.h"

namespace tessaro {
namespace {

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

CliResult RunTool(const std::vector<std::string>& args, const std::string& stdinText = "") {
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    StreamSecretSource secrets(in);
    const int status = RunCli(args, {out, err, secrets});
    return {status, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        keyfile_ = dir_.Write("key.bin", test::PatternBytes(80'000, 42)).string();
        ASSERT_EQ(LoadKeyfile(keyfile_, pool_), KeyfileStatus::Loaded);
    }
    std::string Expected(std::u16string_view site, std::u16string_view master, std::u16string_view user,
                         int length = 15, bool symbols = true) {
        return *GeneratePassword(pool_, {site, master, user, length, symbols}) + "\n";
    }

    test::TempDir dir_;
    std::string keyfile_;
    Pool pool_;
};

TEST_F(CliTest, DerivePrintsTheEnginesPassword) {
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        std::string expected;
    } cases[] = {
        {{"derive", "--keyfile", keyfile_, "--site", "Facebook"}, "", Expected(u"Facebook", u"", u"")},
        {{"derive", "--keyfile=" + keyfile_, "--site=Facebook", "--username", "bob", "--length", "64", "--no-symbols"},
         "", Expected(u"Facebook", u"", u"bob", 64, false)},
        {{"derive", "--keyfile", keyfile_, "--site", "x", "--master"}, "s3cret\r\n", Expected(u"x", u"s3cret", u"")},
        {{"derive", "--keyfile", keyfile_, "--site=-dash", "--length=6"}, "", Expected(u"-dash", u"", u"", 6)},
        {{"derive", "--keyfile", keyfile_, "--site=", "--username", "only"}, "", Expected(u"", u"", u"only")},
        // UTF-8 arguments are converted as typed text is: "é" hashes as one Western byte.
        {{"derive", "--keyfile", keyfile_, "--site", "caf\xc3\xa9 \xc4\x80"}, "", Expected(u"caf\u00e9 \u0100", u"", u"")},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.args[3];
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CliTest, ProgramErrorsExitWithOne) {
    const std::string small = dir_.Write("small", test::PatternBytes(51'199)).string();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"derive", "--keyfile", (dir_.path() / "nope").string(), "--site", "a"}, "The file does not exist.\n"},
        {{"derive", "--keyfile", small, "--site", "a"}, "The File size is too small.\n"},
        {{"tabula", "--keyfile", small}, "The File size is too small.\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, BadUsageExitsWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"derive", "--keyfile", keyfile_},                           // no site
        {"derive", "--site", "a"},                                   // no keyfile
        {"derive", "--keyfile", keyfile_, "--site", "a", "--length", "5"},
        {"derive", "--keyfile", keyfile_, "--site", "a", "--length", "65"},
        {"derive", "--keyfile", keyfile_, "--site", "a", "--password", "x"},  // secrets never on argv
        {"derive", "--keyfile", keyfile_, "--site="},                // nothing to hash
        {"tabula"},
    };
    for (const auto& args : cases) {
        const CliResult r = RunTool(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, HelpAndVersion) {
    CliResult r = RunTool({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1.0.0.1\n");
    r = RunTool({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("derive"), std::string::npos);
    EXPECT_NE(r.out.find("tabula"), std::string::npos);
}

TEST_F(CliTest, TabulaPrintsEveryRow) {
    for (bool alnum : {false, true}) {
        std::vector<std::string> args = {"tabula", "--keyfile", keyfile_};
        if (alnum) args.push_back("--alnum");
        const CliResult r = RunTool(args);
        ASSERT_EQ(r.status, 0);
        std::string expected;
        const auto& table = alnum ? pool_.alnum : pool_.symbols;
        for (std::size_t row = 0; row < kTabulaSide; ++row) {
            expected.append(table.data() + row * kTabulaSide, kTabulaSide).push_back('\n');
        }
        EXPECT_EQ(r.out, expected);
    }
}

}  // namespace
}  // namespace tessaro
