#include "cli_app.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ansi_text.h"
#include "derivation.h"
#include "keyfile.h"
#include "sealed_keyfile.h"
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

// Answers secrets as a person at a terminal would, and remembers what was asked.
class FakeTerminal : public SecretSource {
public:
    explicit FakeTerminal(std::vector<std::string> answers) : answers_(std::move(answers)) {}
    bool IsTerminal() const override { return true; }
    std::optional<std::string> Read(std::string_view prompt) override {
        prompts.emplace_back(prompt);
        if (next_ == answers_.size()) return std::nullopt;
        return answers_[next_++];
    }
    std::vector<std::string> prompts;

private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
};

TEST_F(CliTest, SealedKeyfileGivesTheSamePasswordsAndTables) {
    const std::string host = (dir_.path() / "host.jpg").string();
    const std::string password = "p\xc3\xa4ssw\xc3\xb6rd";  // UTF-8 "pässwörd"
    CliResult r = RunTool({"seal", "--keyfile", keyfile_, "--host", host}, password + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::filesystem::file_size(host), 80'000u + 16 + 67);

    // The password went through the same conversion as typed text.
    Pool mounted;
    EXPECT_EQ(MountSealedKeyfile(u"p\u00e4ssw\u00f6rd", host, mounted), CryptStatus::MountedAppended);
    EXPECT_EQ(mounted.symbols, pool_.symbols);

    r = RunTool({"derive", "--sealed", host, "--site", "x", "--master"}, password + "\r\nm4ster\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Expected(u"x", u"m4ster", u""));
    EXPECT_EQ(r.out, RunTool({"derive", "--keyfile", keyfile_, "--site", "x", "--master"}, "m4ster\n").out);

    r = RunTool({"tabula", "--sealed=" + host, "--alnum"}, password + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, RunTool({"tabula", "--keyfile", keyfile_, "--alnum"}).out);

    // A wrong password mounts other bytes without an error, as the Mount dialog does.
    r = RunTool({"derive", "--sealed", host, "--site", "x", "--master"}, "wrong-password\nm4ster\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out, Expected(u"x", u"m4ster", u""));
}

TEST_F(CliTest, SealOnATerminalAsksTwice) {
    const std::string host = (dir_.path() / "host").string();
    const struct {
        std::vector<std::string> answers;
        int status;
        std::string err;
    } cases[] = {
        {{"abcdef", "abcdeg"}, 1, "The passwords you entered do not match.\n"},
        {{"abc", "abd"}, 1, "The passwords you entered do not match.\n"},  // the mismatch is told first
        {{"abcdef"}, 1, "The passwords you entered do not match.\n"},      // input ended
        {{"abcde", "abcde"}, 1, "Your password must be at least 6 characters long.\n"},
        {{"abcdef", "abcdef"}, 0, ""},
    };
    for (const auto& c : cases) {
        FakeTerminal terminal(c.answers);
        std::ostringstream out, err;
        const int status = RunCli({"seal", "--keyfile", keyfile_, "--host", host}, {out, err, terminal});
        EXPECT_EQ(status, c.status) << c.answers[0];
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(std::filesystem::exists(host), c.status == 0);
        EXPECT_EQ(terminal.prompts, (std::vector<std::string>{"Password: ", "Retype password: "}));
    }
    // Mounting asks once.
    FakeTerminal terminal({"abcdef"});
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"derive", "--sealed", host, "--site", "x"}, {out, err, terminal}), 0);
    EXPECT_EQ(terminal.prompts, std::vector<std::string>{"Password: "});
    EXPECT_EQ(out.str(), Expected(u"x", u"", u""));
}

TEST_F(CliTest, SealAndMountErrors) {
    const std::string small = dir_.Write("small", test::PatternBytes(51'199)).string();
    const std::string missing = (dir_.path() / "nope").string();
    const std::string host = (dir_.path() / "host").string();
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        std::string message;
    } cases[] = {
        {{"seal", "--keyfile", missing, "--host", host}, "abcdef\n", "The file does not exist.\n"},
        {{"seal", "--keyfile", small, "--host", host}, "abcdef\n", "The File size is too small.\n"},
        {{"seal", "--keyfile", keyfile_, "--host", host}, "abcde\n", "Your password must be at least 6 characters long.\n"},
        {{"seal", "--keyfile", keyfile_, "--host", host}, "", "Your password must be at least 6 characters long.\n"},
        {{"seal", "--keyfile", keyfile_, "--host", host}, std::string(65, 'x') + "\n", "Enter no more than 64 characters.\n"},
        {{"seal", "--keyfile", keyfile_, "--host", dir_.path().string()}, "abcdef\n",
         std::string(CryptStatusMessage(CryptStatus::DestinationUnopenable)) + "\n"},
        {{"derive", "--sealed", missing, "--site", "a"}, "abcdef\n", "The file does not exist.\n"},
        {{"tabula", "--sealed", small}, "abcdef\n", "The File size is too small.\n"},
        {{"derive", "--sealed", keyfile_, "--site", "a"}, "\xc3\xa4\xc3\xa4\xc3\xa4\n",  // 6 bytes, 3 characters
         "Your password must be at least 6 characters long.\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(host));
    }
    const std::vector<std::vector<std::string>> usage = {
        {"seal", "--keyfile", keyfile_},
        {"seal", "--host", host},
        {"derive", "--keyfile", keyfile_, "--sealed", keyfile_, "--site", "a"},
        {"tabula", "--sealed"},
    };
    for (const auto& args : usage) {
        const CliResult r = RunTool(args, "abcdef\n");
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
}  // namespace tessaro
