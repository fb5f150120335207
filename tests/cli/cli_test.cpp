/*
 * Runs RunCli inside the test process and compares its exit status, standard output and standard
 * error with values built from the engine's own functions and message texts. Many tests are tables
 * of cases: a loop hands the arguments and secret lines to RunTool and checks what comes back. The
 * CliTest fixture supplies a keyfile and the Pool loaded from it, and Expected derives from that
 * Pool the password a run has to print. Where a test has to see the prompts or count the
 * questions, it passes RunCli a SecretSource of its own. Order matters in the tests that seal,
 * because later mounts read the host file an earlier step made.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ansi_text.h"
#include "cli_app.h"
#include "cli_fixture.h"
#include "derivation.h"
#include "engine_messages.h"
#include "file_result.h"
#include "fingerprint.h"
#include "keyfile.h"
#include "keyfile_strength.h"
#include "keyfile_warnings.h"
#include "master_password.h"
#include "option_parser.h"
#include "seal_password.h"
#include "sealed_keyfile.h"
#include "secret_input.h"
#include "temp_dir.h"
#include "test_platform.h"
#include "wipe_recorder.h"

namespace tessaro {
namespace {

// The line `fingerprint` prints for `f`.
std::string CliLine(const Fingerprint& f) {
    // The line break is left out, so callers add "\n" when they compare whole output. A kind other
    // than Keyfile is labelled as the master password.
    return std::string(f.kind == FingerprintKind::Keyfile ? "keyfile" : "master password") +
           " fingerprint: " + f.Glyphs() + ' ' + f.code + " (" + FingerprintSymbolNames(f) + ')';
}

// The expected passwords come from GeneratePassword on the fixture's pool, so this checks how
// options and secret lines reach the engine, not the derivation itself. For example "s3cret\r\n"
// has to give the password of `s3cret`: both the "\r" and the "\n" stay out of the secret.
// "--site=-dash" shows that a value may begin with a dash when it is joined with "=".
TEST_F(CliTest, DerivePrintsTheEnginesPassword) {
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        std::string expected;
    } cases[] = {
        {{"derive", "--keyfile", keyfile_, "--site", "Facebook"},
         "",
         Expected(u"Facebook", u"", u"")},
        {{"derive", "--keyfile=" + keyfile_, "--site=Facebook", "--username", "bob", "--length",
          "64", "--no-symbols"},
         "",
         Expected(u"Facebook", u"", u"bob", 64, false)},
        {{"derive", "--keyfile", keyfile_, "--site", "x", "--master"},
         "s3cret\r\n",
         Expected(u"x", u"s3cret", u"")},
        {{"derive", "--keyfile", keyfile_, "--site=-dash", "--length=6"},
         "",
         Expected(u"-dash", u"", u"", 6)},
        {{"derive", "--keyfile", keyfile_, "--site=", "--username", "only"},
         "",
         Expected(u"", u"", u"only")},
        // Short options: separate or joined values, flags run together.
        {{"derive", "-k", keyfile_, "-s", "x", "-u", "bob", "-l", "20", "-m"},
         "m4ster\n",
         Expected(u"x", u"m4ster", u"bob", 20)},
        {{"derive", "-k" + keyfile_, "-sx", "-ubob", "-l6"}, "", Expected(u"x", u"", u"bob", 6)},
        {{"derive", "-mk", keyfile_, "-s", "x"}, "m4ster\n", Expected(u"x", u"m4ster", u"")},
        // UTF-8 arguments are converted as typed text is: "é" hashes as one Western byte.
        {{"derive", "--keyfile", keyfile_, "--site", "caf\xc3\xa9 \xc4\x80"},
         "",
         Expected(u"caf\u00e9 \u0100", u"", u"")},
    };
    // The failure text reads `args[3]`, so a new case needs at least four arguments.
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.args[3];
        // Only the "Ā" that best fit turns into "A" is worth a word.
        EXPECT_TRUE(r.err.empty() || r.err.starts_with("tessaro-cli: warning: site name: "))
            << r.err;
    }
}

// What follows "The File size is too small." for a file one byte short.
const std::string kSmallDetail = " The file holds 51,199 bytes; a keyfile needs at least 51,200.";

// Status 1 is for a well-formed command that fails on its files; a command line that cannot be run
// gives 2, as BadUsageExitsWithTwo checks. The messages are compared whole, so the quoted path,
// the detail about the size and the final line break all count.
TEST_F(CliTest, ProgramErrorsExitWithOne) {
    const std::string small = dir_.Write("small", test::PatternBytes(51'199)).string();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"derive", "--keyfile", (dir_.path() / "nope").string(), "--site", "a"},
         "tessaro-cli: keyfile '" + (dir_.path() / "nope").string() +
             "': The file does not exist.\n"},
        {{"derive", "--keyfile", small, "--site", "a"},
         "tessaro-cli: keyfile '" + small + "': The File size is too small." + kSmallDetail + "\n"},
        {{"tabula", "--keyfile", small},
         "tessaro-cli: keyfile '" + small + "': The File size is too small." + kSmallDetail + "\n"},
        // A folder is no keyfile, whatever its size says.
        {{"derive", "--keyfile", dir_.path().string(), "--site", "a"},
         "tessaro-cli: keyfile '" + dir_.path().string() +
             "': " + KeyfileStatusMessage(KeyfileStatus::NotRegular) + "\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

// Lengths 5 and 65 lie just outside the accepted 6 to 64. "--site=" on its own is refused because
// site, username and master password would all be empty, while DerivePrintsTheEnginesPassword
// shows the same empty site accepted once a username is given.
TEST_F(CliTest, BadUsageExitsWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"derive", "--keyfile", keyfile_},  // no site
        {"derive", "--site", "a"},          // no keyfile
        {"derive", "--keyfile", keyfile_, "--site", "a", "--length", "5"},
        {"derive", "--keyfile", keyfile_, "--site", "a", "--length", "65"},
        {"derive", "--keyfile", keyfile_, "--site", "a", "--password",
         "x"},                                         // secrets never on argv
        {"derive", "--keyfile", keyfile_, "--site="},  // nothing to hash
        {"tabula"},
    };
    for (const auto& args : cases) {
        const CliResult r = RunTool(args);
        // The first case has no arguments at all, so `args[0]` may be read only after the check
        // for empty.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
        // The usage text belongs on standard error; standard output stays empty, so a script that
        // captures it does not take usage for a password.
        EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, HelpAndVersion) {
    CliResult r;
    // Both spellings have to give the same text, compared whole. The help text below is only
    // searched for subcommand names, so its wording can change without breaking this test.
    for (const char* version : {"--version", "-V"}) {
        r = RunTool({version});
        EXPECT_EQ(r.status, 0) << version;
        EXPECT_EQ(r.out, "1.0.0.1 (Tessaro Generator, Version 1.0)\n") << version;
    }
    r = RunTool({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("derive"), std::string::npos);
    EXPECT_NE(r.out.find("tabula"), std::string::npos);
}

// The tests run without a desktop (DISPLAY and WAYLAND_DISPLAY are empty), so the clipboard
// cannot take the password: that is an error, and the password must then appear nowhere.
TEST_F(CliTest, ClipNeverPrintsThePassword) {
    // Expected ends in a line break; the first 15 characters are the password alone. Searching
    // with the line break included would miss a password that was printed in the middle of a
    // message.
    const std::string password = Expected(u"x", u"", u"").substr(0, 15);
    // The first entry spells out its type because the list's element type is deduced from it; the
    // braced entries after it have no type of their own. Status 1 rather than 2 shows that the
    // option parser took each form, "--clip=" with its empty value included, and that the
    // clipboard is what failed.
    for (const std::vector<std::string>& clip : {std::vector<std::string>{"-c"},
                                                 {"--clip"},
                                                 {"--clip=5"},
                                                 {"--clip="},
                                                 {"--clip", "3"},
                                                 {"-c", "3"},
                                                 {"-c3"}}) {
        std::vector<std::string> args = {"derive", "-k", keyfile_, "-s", "x"};
        args.insert(args.end(), clip.begin(), clip.end());
        const CliResult r = RunTool(args);
        EXPECT_EQ(r.status, 1) << clip.back();
        EXPECT_EQ(r.out, "") << clip.back();
        // `rfind` with position 0 can match only at the very start, so this is a "starts with"
        // check.
        EXPECT_EQ(r.err.rfind("tessaro-cli: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find(password), std::string::npos);
    }
}

// A source that counts what it is asked for and answers nothing.
class CountingSecretSource : public SecretSource {
public:
    // Says it is a terminal so that `seal` takes its interactive path, the one that asks twice.
    bool IsTerminal() const override { return true; }
    // Ended makes the command fail once it has asked. A non-zero status therefore does not prove
    // that nothing was asked; the test has to look at `asked`.
    SecretRead Read(std::string_view, SecretString&) override {
        ++asked;
        return SecretRead::Ended;
    }
    int asked = 0;
};

// Files, options and the clipboard are checked before any secret is asked for, so a mistyped name
// never costs typing a password (twice, for seal).
TEST_F(CliTest, NothingIsAskedBeforeTheInputsAreChecked) {
    const std::string missing = (dir_.path() / "missing").string();
    const std::string small = dir_.Write("small", test::PatternBytes(51'199)).string();
    const std::string folder = dir_.path().string();
    // Each command has something wrong besides the unanswered secret: a missing file, one of
    // 51,199 bytes, a folder, an `--expect` value the keyfile does not satisfy, a length of 5, or
    // a host that is the keyfile itself. Most would need a password or a master password next, so
    // a check moved behind the question shows up in `asked`.
    std::vector<std::vector<std::string>> cases = {
        {"derive", "-k", missing, "-s", "x", "-m"},
        {"derive", "--sealed", missing, "-s", "x", "-m"},
        {"derive", "--sealed", small, "-s", "x"},
        {"derive", "--sealed", folder, "-s", "x"},
        {"fingerprint", "--sealed", missing, "-m"},
        {"tabula", "--sealed", missing},
        {"derive", "-k", keyfile_, "-s", "x", "-m", "--expect", "AAAA"},
        {"derive", "-k", keyfile_, "-s", "", "-m", "--length", "5"},
        {"seal", "-k", missing, "--host", (dir_.path() / "host").string()},
        {"seal", "-k", small, "--host", (dir_.path() / "host").string()},
        {"seal", "-k", keyfile_, "--host", folder},
        {"seal", "-k", keyfile_, "--host", keyfile_},
    };
#ifndef _WIN32
    // The tests run without a desktop, so there is no clipboard to be had (a Windows session
    // always has one).
    cases.push_back({"derive", "-k", keyfile_, "-s", "x", "-m", "--clip"});
    // The plain keyfile is given as the sealed file: its 80,000 bytes pass the size check, which
    // leaves the clipboard as the reason to stop before the password.
    cases.push_back({"derive", "--sealed", keyfile_, "-s", "x", "--clip=5"});
#endif
    for (const auto& args : cases) {
        std::ostringstream out, err;
        CountingSecretSource secrets;
        // RunCli is called directly because RunTool always builds its own source from text and
        // could not count the questions.
        const int status = RunCli(args, {out, err, secrets});
        // Any non-zero status will do, since the table mixes usage errors such as the length of 5,
        // which give 2, with file errors, which give 1.
        EXPECT_NE(status, 0) << args[2];
        EXPECT_EQ(secrets.asked, 0) << args[2] << ": " << err.str();
        EXPECT_EQ(out.str(), "");
        EXPECT_TRUE(err.str().starts_with("tessaro-cli: ")) << err.str();
    }
    // Two of the `seal` cases name this host with a keyfile that is refused. Neither may leave an
    // empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "host"));
}

TEST_F(CliTest, HelpListsShortOptions) {
    const CliResult derive = RunTool({"derive", "--help"});
    // The strings include the comma and the value's name as printed, so a short option that is
    // accepted but left out of the help, or listed without its value, fails here.
    for (const char* option : {"-k, --keyfile FILE", "-s, --site NAME", "-u, --username NAME",
                               "-l, --length N", "-m, --master", "-c, --clip [SECONDS]"}) {
        EXPECT_NE(derive.out.find(option), std::string::npos) << option << ":\n" << derive.out;
    }
    EXPECT_NE(RunTool({"help", "seal"}).out.find("-k, --keyfile FILE"), std::string::npos);
    EXPECT_NE(RunTool({"tabula", "-h"}).out.find("-k, --keyfile FILE"), std::string::npos);
}

// A name as wide as the summary column, or wider, still gets one space before its summary.
TEST(OptionParserHelp, LongSubcommandNamesKeepASpace) {
    // The names are 5, 12, 13 and 18 characters long, so they fall on both sides of the column's
    // width.
    for (const std::string_view name :
         {"short", "twelve-chars", "exactly13char", "a-much-longer-name"}) {
        // One subcommand with no options is enough: WriteHelp is called directly and nothing is
        // parsed or run.
        const CommandSet set{"prog", "About.", "Notes.", {{name, "Does it.", "", {}, nullptr}}};
        std::ostringstream help;
        WriteHelp(help, set, nullptr);
        EXPECT_NE(help.str().find(std::string(name) + " "), std::string::npos) << help.str();
        EXPECT_NE(help.str().find(" Does it.\n"), std::string::npos) << help.str();
        // A padding count taken as width minus name length would wrap round to a huge number in
        // unsigned arithmetic when the name is the longer one. The bound catches help that such
        // padding has blown up.
        EXPECT_LT(help.str().size(), 1000u);
    }
}

// Runs twice, once for each table of the pool, and uses the long and the short spelling of the
// keyfile option in turn.
TEST_F(CliTest, TabulaPrintsEveryRow) {
    for (bool alnum : {false, true}) {
        // -k is --keyfile.
        std::vector<std::string> args = {"tabula", alnum ? "-k" : "--keyfile", keyfile_};
        if (alnum) args.push_back("--alnum");
        const CliResult r = RunTool(args);
        ASSERT_EQ(r.status, 0);
        std::string expected;
        const auto& table = alnum ? pool_.alnum : pool_.symbols;
        for (std::size_t row = 0; row < kTabulaSide; ++row) {
            // The table is one flat run of characters, so row r starts at r * kTabulaSide.
            // `append` returns the string itself, which lets the line break follow in the same
            // statement.
            expected.append(table.data() + row * kTabulaSide, kTabulaSide).push_back('\n');
        }
        // Comparing the text as a whole also rules out a heading, a missing last line break or
        // extra rows.
        EXPECT_EQ(r.out, expected);
    }
}

// Answers secrets as a person at a terminal would, and remembers what was asked. The answer
// kTooLong stands for a line over the limit.
class FakeTerminal : public SecretSource {
public:
    // The answers are plain strings, so outcomes other than a line that was read are written as
    // marker texts, which Read compares by value. No ordinary answer may equal one of them. They
    // are static so that case tables can name them without an object.
    static inline const std::string kTooLong = "(a line too long)";
    static inline const std::string kFailed = "(a read that fails with EIO)";
    static inline const std::string kNul = "(a line with a NUL)";
    explicit FakeTerminal(std::vector<std::string> answers) : answers_(std::move(answers)) {}
    bool IsTerminal() const override { return true; }
    // The prompt is recorded before anything else, so `prompts` also holds a question that got no
    // answer. The secret is wiped next, so whichever way Read ends, no earlier answer is left in
    // it.
    SecretRead Read(std::string_view prompt, SecretString& secret) override {
        prompts.emplace_back(prompt);
        secret.Wipe();
        // Running out of answers acts as the end of input. A test that gives too few gets the
        // command's own error for that, not a read past the vector.
        if (next_ == answers_.size()) return SecretRead::Ended;
        for (const auto& [marker, result] : {std::pair{&kTooLong, SecretRead::TooLong},
                                             {&kFailed, SecretRead::Failed},
                                             {&kNul, SecretRead::ContainsNul}}) {
            // A marker uses up its place in the list like any answer. If the command wrongly asked
            // again after a failed read, it would get the answer after the marker and could go on
            // with it.
            if (answers_[next_] != *marker) continue;
            ++next_;
            // Only a failed read has a system error to report; the command's message then gives
            // the reason for EIO. For the other markers the value goes back to 0, so that an
            // earlier failure is not reported with them.
            error_ = result == SecretRead::Failed ? EIO : 0;
            return result;
        }
        // Assigning through `c_str()` stops at the first NUL, so a real NUL inside an answer would
        // cut it short without a word. Tests use kNul for that case.
        secret.str() = answers_[next_++].c_str();
        return SecretRead::Read;
    }
    // In the order asked, so a test can check both the wording and the number of questions.
    std::vector<std::string> prompts;

private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
};

// Follows one host file through sealing, mounting with the right password and mounting with a
// wrong one. The later steps all read the file the first step made, so that step is an ASSERT.
TEST_F(CliTest, SealedKeyfileGivesTheSamePasswordsAndTables) {
    const std::string host = (dir_.path() / "host.jpg").string();
    const std::string password = "p\xc3\xa4ssw\xc3\xb6rd";  // UTF-8 "pässwörd"
    CliResult r = RunTool({"seal", "-k", keyfile_, "--host", host}, password + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The host did not exist before, so the file holds only what the seal wrote: 80,000 + 16 + 67
    // = 80,083 bytes for the fixture's 80,000-byte keyfile.
    EXPECT_EQ(std::filesystem::file_size(host), 80'000u + 16 + 67);

    // The password went through the same conversion as typed text.
    Pool mounted;
    // Mounts through the engine with the password given as UTF-16. This opens only if the command
    // turned the UTF-8 bytes it read into the same characters, where reading them one by one would
    // give a longer password.
    EXPECT_EQ(MountSealedKeyfile(u"p\u00e4ssw\u00f6rd", host, mounted),
              CryptStatus::MountedAppended);
    EXPECT_EQ(mounted.symbols, pool_.symbols);

    // The sealed file's password is the first line and the master password the second, and both
    // come from the same input. One line ends in "\r\n" and the other in "\n", so either ending
    // has to be taken off without eating into the next line.
    r = RunTool({"derive", "--sealed", host, "--site", "x", "--master"}, password + "\r\nm4ster\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Expected(u"x", u"m4ster", u""));
    EXPECT_EQ(
        r.out,
        RunTool({"derive", "--keyfile", keyfile_, "--site", "x", "--master"}, "m4ster\n").out);

    r = RunTool({"tabula", "--sealed=" + host, "--alnum"}, password + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, RunTool({"tabula", "--keyfile", keyfile_, "--alnum"}).out);

    // A wrong password finds no trailer: an error before the master password is asked for,
    // unless --standalone allows reading the whole file, which mounts other bytes with a warning.
    r = RunTool({"derive", "--sealed", host, "--site", "x", "--master"},
                "wrong-password\nm4ster\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The whole message is compared, so it has to name the file and offer `--standalone`. The
    // unread second line, `m4ster`, plays no part in it.
    EXPECT_EQ(r.err, "tessaro-cli: No sealed keyfile was found at the end of '" + host +
                         "' with this password. To read the whole file as a standalone sealed "
                         "keyfile, give --standalone.\n");
    r = RunTool({"derive", "--sealed", host, "--standalone", "--site", "x", "--master"},
                "wrong-password\nm4ster\n");
    EXPECT_EQ(r.status, 0);
    // Reading the whole file with a wrong password still yields usable tables, so the run succeeds
    // and prints a password that looks like any other. In this run the warning checked next is the
    // only sign that it is not the expected one.
    EXPECT_NE(r.out, Expected(u"x", u"m4ster", u""));
    EXPECT_EQ(r.err, "tessaro-cli: warning: " +
                         KeyfileWarningMessage(KeyfileWarning::MountFallback) + "\n");
    // With the right password --standalone changes nothing.
    r = RunTool({"derive", "--sealed", host, "--standalone", "--site", "x"}, password + "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Expected(u"x", u"", u""));
    // An empty error text shows that the warning depends on the fallback having happened, not on
    // the option being given.
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, SealOnATerminalAsksTwice) {
    const std::string host = (dir_.path() / "host").string();
    const std::string printed = RunTool({"fingerprint", "-k", keyfile_}).out;
    // The seal message puts the fingerprint in the middle of a sentence, so only the first line is
    // taken, without its line break.
    const std::string keyfileLine = printed.substr(0, printed.find('\n'));
    // The successful case has to stay last: the loop expects no host file after a refused case,
    // and the mount after the loop opens the one that case makes. The answers also fix the order
    // of the checks. "abc" and "abd" are both too short, yet the mismatch is reported, and "x" is
    // too short, yet the failed retype is.
    const struct {
        std::vector<std::string> answers;
        int status;
        std::string err;
    } cases[] = {
        {{"abcdef", "abcdeg"}, 1, "tessaro-cli: The passwords you entered do not match.\n"},
        {{"abc", "abd"},
         1,
         "tessaro-cli: The passwords you entered do not match.\n"},  // the mismatch is told first
        {{"abcdef"}, 1, "tessaro-cli: The passwords you entered do not match.\n"},  // input ended
        {{"abcde", "abcde"}, 1, "tessaro-cli: Your password must be at least 6 characters long.\n"},
        // A retype that fails to read is the error; no further line is read in its place.
        {{"x", FakeTerminal::kTooLong, "anything"},
         1,
         "tessaro-cli: the retyped password line is longer than 4096 bytes\n"},
        {{"abcdef", FakeTerminal::kFailed, "abcdef"},
         1,
         // The system's words for the error, on Windows too.
         "tessaro-cli: the retyped password could not be read (" + SystemReason(EIO) + ")\n"},
        {{"abcdef", FakeTerminal::kNul, "abcdef"},
         1,
         "tessaro-cli: the retyped password contains a NUL character\n"},
        // Success says what went where, and the fingerprint a mount shows: the plain keyfile's.
        {{"abcdef", "abcdef"},
         0,
         "tessaro-cli: Sealed '" + keyfile_ + "' onto '" + host + "'; " + keyfileLine +
             ", check it at every mount.\n"},
    };
    // Starts in lower case so that it can follow "Retype ". The first prompt is the same text with
    // its "p" replaced by "P".
    const std::string sealing = "password for sealed keyfile '" + keyfile_ + "': ";
    for (const auto& c : cases) {
        FakeTerminal terminal(c.answers);
        std::ostringstream out, err;
        const int status =
            RunCli({"seal", "--keyfile", keyfile_, "--host", host}, {out, err, terminal});
        EXPECT_EQ(status, c.status) << c.answers[0];
        EXPECT_EQ(err.str(), c.err);
        // Every refusal has to come before the host is created, and the one success has to create
        // it.
        EXPECT_EQ(std::filesystem::exists(host), c.status == 0);
        // Exactly two prompts in every case. This also shows that the third answer, listed after a
        // retype that could not be read, was left alone.
        EXPECT_EQ(terminal.prompts,
                  (std::vector<std::string>{"P" + sealing.substr(1), "Retype " + sealing}));
    }
    // Mounting asks once.
    FakeTerminal terminal({"abcdef"});
    std::ostringstream out, err;
    // Only one answer is available, so a second question would meet the end of input and the
    // command would not return 0.
    EXPECT_EQ(RunCli({"derive", "--sealed", host, "--site", "x"}, {out, err, terminal}), 0);
    EXPECT_EQ(terminal.prompts,
              std::vector<std::string>{"Password for sealed keyfile '" + host + "': "});
    EXPECT_EQ(out.str(), Expected(u"x", u"", u""));
}

TEST_F(CliTest, SealAndMountErrors) {
    const std::string small = dir_.Write("small", test::PatternBytes(51'199)).string();
    const std::string missing = (dir_.path() / "nope").string();
    const std::string host = (dir_.path() / "host").string();
    const std::string folder = dir_.path().string();
    // Builds the expected message for errors tied to a path. The role tells apart "keyfile", "host
    // file" and "sealed file", so a message that blames the wrong one of two files fails.
    const auto about = [](const std::string& role, const std::string& path,
                          const std::string& text) {
        return "tessaro-cli: " + role + " '" + path + "': " + text + "\n";
    };
    // The inputs sit at the edges: 51,199 bytes against a minimum of 51,200, a password of 5
    // characters against 6, and one of 65 against 64. Strings with a NUL inside are built with an
    // explicit length, since a string made from a plain literal would end at the NUL:
    // "abc\0defgh\n" is 3 + 1 + 5 + 1 = 10 characters.
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        std::string message;
    } cases[] = {
        {{"seal", "--keyfile", missing, "--host", host},
         "abcdef\n",
         about("keyfile", missing, "The file does not exist.")},
        {{"seal", "--keyfile", small, "--host", host},
         "abcdef\n",
         about("keyfile", small, "The File size is too small." + kSmallDetail)},
        {{"seal", "--keyfile", folder, "--host", host},
         "abcdef\n",
         about("keyfile", folder, KeyfileStatusMessage(KeyfileStatus::NotRegular))},
        {{"seal", "--keyfile", keyfile_, "--host", host},
         "abcde\n",
         "tessaro-cli: Your password must be at least 6 characters long.\n"},
        {{"seal", "--keyfile", keyfile_, "--host", host},
         "",
         "tessaro-cli: no password: the input ended before its line\n"},
        {{"seal", "--keyfile", keyfile_, "--host", host},
         std::string(65, 'x') + "\n",
         "tessaro-cli: Enter no more than 64 characters.\n"},
        {{"seal", "--keyfile", keyfile_, "--host", folder},
         "abcdef\n",
         about("host file", folder, CryptStatusMessage(CryptStatus::DestinationNotRegular))},
        // Six NULs are not six characters: a NUL would end the password when it is hashed.
        {{"seal", "--keyfile", keyfile_, "--host", host},
         std::string(6, '\0') + "\n",
         "tessaro-cli: the password contains a NUL character\n"},
        {{"derive", "--sealed", missing, "--site", "a"},
         "abcdef\n",
         about("sealed file", missing, "The file does not exist.")},
        {{"tabula", "--sealed", small},
         "abcdef\n",
         about("sealed file", small, "The File size is too small.")},
        {{"derive", "--sealed", keyfile_, "--site", "a"},
         "\xc3\xa4\xc3\xa4\xc3\xa4\n",  // 6 bytes, 3 characters
         "tessaro-cli: Your password must be at least 6 characters long.\n"},
        {{"derive", "--sealed", keyfile_, "--site", "a"},
         std::string("abc\0defgh\n", 10),
         "tessaro-cli: the password contains a NUL character\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        // Checked after every case, those for other subcommands included, so the case that first
        // leaves a host behind is the one that fails.
        EXPECT_FALSE(std::filesystem::exists(host));
    }
    // The four ways to get the files wrong: no host, no keyfile, a plain and a sealed keyfile
    // together, and an option without its value. A password line is supplied all the same, so the
    // missing or conflicting option is the only thing wrong.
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

// A password the code page would change is refused for a new seal even from a pipe, before the
// host is touched; a mount still takes it, so hosts sealed before that rule keep opening.
TEST_F(CliTest, SealRefusesAPasswordTheCodePageChanges) {
    // The host already holds 3,000 bytes, so "not touched" can be checked byte for byte. With a
    // host that did not exist, a seal that wrote and then cleaned up would go unnoticed.
    const std::string host = dir_.Write("host.jpg", test::PatternBytes(3'000, 7)).string();
    const std::string before = FileBytes(host);
    const std::string parol = "\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c";  // пароль
    const CliResult r = RunTool({"seal", "-k", keyfile_, "--host", host}, parol + "\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tessaro-cli: " + SealPasswordMessage(SealPasswordStatus::NotInCodePage) + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(FileBytes(host), before);

    // The engine's SealKeyfile accepts the password that the command refuses, which gives the test
    // a host sealed under it. The seal is an ASSERT because the mount below means nothing without
    // it.
    ASSERT_EQ(SealKeyfile(u"\u043f\u0430\u0440\u043e\u043b\u044c", keyfile_, host),
              CryptStatus::Sealed);
    // The same password line that `seal` refused has to open this host and give the plain
    // keyfile's password.
    EXPECT_EQ(RunTool({"derive", "--sealed", host, "-s", "x"}, parol + "\n").out,
              Expected(u"x", u"", u""));
}

// The fingerprint of a sealed keyfile mounted with the right password is the plain keyfile's; a
// wrong password shows another. derive shows the same lines on standard error on a terminal only.
TEST_F(CliTest, FingerprintsFollowThePool) {
    const std::string host = (dir_.path() / "host").string();
    ASSERT_EQ(RunTool({"seal", "-k", keyfile_, "--host", host}, "right-password\n").status, 0);
    // Computed from the fixture's pool, which was loaded from the plain keyfile. The cases with a
    // sealed host are compared with this same line, so they pass only if mounting brought back the
    // same tables.
    const std::string keyfileLine = CliLine(*KeyfileFingerprint(pool_)) + "\n";
    const std::string masterLine = CliLine(*MasterPasswordFingerprint(pool_, u"m4ster")) + "\n";
    const std::string noMaster =
        "master password fingerprint: none (the master password is empty)\n";
    // With both options the keyfile's line comes first, then the master password's. An empty
    // master line is not an error: it gives the "none" text in place of a fingerprint. In "-mk"
    // the flag comes first, so the file that follows is the value of "-k".
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        std::string expected;
    } cases[] = {
        {{"fingerprint", "--keyfile", keyfile_}, "", keyfileLine},
        {{"fingerprint", "--sealed", host}, "right-password\n", keyfileLine},
        {{"fingerprint", "-k", keyfile_, "-m"}, "m4ster\n", keyfileLine + masterLine},
        {{"fingerprint", "--sealed", host, "--master"},
         "right-password\nm4ster\n",
         keyfileLine + masterLine},
        {{"fingerprint", "-mk", keyfile_}, "\n", keyfileLine + noMaster},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.args[1];
        // Here the fingerprints are the output itself, so standard error stays empty; `derive`
        // shows the same lines on the other stream.
        EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(RunTool({"fingerprint", "--sealed", host}, "wrong-password\n").status, 1);
    const CliResult wrong =
        RunTool({"fingerprint", "--sealed", host, "--standalone"}, "wrong-password\n");
    EXPECT_EQ(wrong.status, 0);
    EXPECT_TRUE(wrong.out.starts_with("keyfile fingerprint: ")) << wrong.out;
    // Status 0 and a well-formed line are what a user would see with a wrong password too. Only
    // the different fingerprint gives it away.
    EXPECT_NE(wrong.out, keyfileLine);

    const std::vector<std::string> derive = {"derive", "-k", keyfile_, "-s", "x", "-m"};
    // The last argument says that standard error is a terminal. The run below differs from this
    // one in that argument alone, so the fingerprint lines have to follow from it, while the
    // password printed stays the same.
    CliResult r = RunTool(derive, "m4ster\n", true);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Expected(u"x", u"m4ster", u""));
    EXPECT_EQ(r.err, keyfileLine + masterLine);
    r = RunTool(derive, "m4ster\n", false);
    EXPECT_EQ(r.out, Expected(u"x", u"m4ster", u""));
    EXPECT_EQ(r.err, "");

    // The master password's fingerprint is keyed by the keyfile: another keyfile, another line.
    const std::string other = dir_.Write("other", test::PatternBytes(60'000, 31)).string();
    r = RunTool({"fingerprint", "-k", other, "-m"}, "m4ster\n");
    EXPECT_EQ(r.status, 0);
    // Guarantees that there is a line break for the next line to find. Without one, `npos` + 1
    // would be 0 and the whole text would be taken for the second line.
    ASSERT_TRUE(r.out.ends_with("\n"));
    // Skips the keyfile's line. That one differs for another keyfile in any case and would hide a
    // master password line that had stayed the same.
    const std::string otherMaster = r.out.substr(r.out.find('\n') + 1);
    EXPECT_TRUE(otherMaster.starts_with("master password fingerprint: ")) << r.out;
    EXPECT_NE(otherMaster, masterLine);
}

// Warnings go to standard error only: the output and the exit status are what they would be
// without them.
TEST_F(CliTest, WarningsLeaveTheOutputAlone) {
    // At 60,000 bytes the file is over the minimum size and loads normally, as the ASSERT below
    // requires. Weakness is a warning here, not a reason to refuse.
    const std::string weakFile = dir_.Write("weak", test::WeakBytes(60'000)).string();
    Pool weakPool;
    ASSERT_EQ(LoadKeyfile(weakFile, weakPool), KeyfileStatus::Loaded);
    // A program file of the system the tests run on. Its contents vary from system to system, so
    // the expected passwords and rows are computed from its own pool, not written down.
    const std::string ls = test::SystemProgramFile().string();
    Pool lsPool;
    ASSERT_EQ(LoadKeyfile(ls, lsPool), KeyfileStatus::Loaded);
    const std::string weak =
        "tessaro-cli: warning: " + KeyfileWarningMessage(KeyfileWarning::Weak) + "\n";
    const std::string isPublic =
        "tessaro-cli: warning: " + KeyfileWarningMessage(KeyfileWarning::Public) + "\n";
    const auto rows = [](const Pool& pool) {
        std::string text;
        for (std::size_t row = 0; row < kTabulaSide; ++row)
            text.append(pool.symbols.data() + row * kTabulaSide, kTabulaSide).push_back('\n');
        return text;
    };
    // Does what Expected does, but on a pool passed in; Expected is tied to the fixture's keyfile.
    const auto site = [](const Pool& pool, std::u16string_view name) {
        return *GeneratePassword(pool, {name, u"", u"", 15, true}) + "\n";
    };
    const std::string lsCopy = (dir_.path() / "ls-copy").string();
    std::filesystem::copy_file(ls, lsCopy);
    const std::string weakHost = (dir_.path() / "weakFile-host").string();
    // Sealed through the engine, so no command has warned about this keyfile yet. The warning
    // expected from the mount has to come from measuring the mounted tables.
    ASSERT_EQ(SealKeyfile(u"abcdef", weakFile, weakHost), CryptStatus::Sealed);
    const std::string site2 = "\xe4\xbe\x8b\xe3\x81\x88.jp";  // 例え.jp
    const struct {
        std::vector<std::string> args;
        std::string stdinText;
        std::string out;
        std::string err;
    } cases[] = {
        {{"derive", "-k", weakFile, "-s", "x"}, "", site(weakPool, u"x"), weak},
        {{"tabula", "-k", weakFile}, "", rows(weakPool), weak},
        {{"fingerprint", "-k", weakFile}, "", CliLine(*KeyfileFingerprint(weakPool)) + "\n", weak},
        // A sealed keyfile is measured once mounted; only a plain keyfile has a path to judge.
        {{"derive", "--sealed", weakHost, "-s", "x"}, "abcdef\n", site(weakPool, u"x"), weak},
        {{"derive", "-k", ls, "-s", "x"}, "", site(lsPool, u"x"), isPublic},
        {{"tabula", "-k", ls}, "", rows(lsPool), isPublic},
        {{"fingerprint", "-k", ls}, "", CliLine(*KeyfileFingerprint(lsPool)) + "\n", isPublic},
        // The same bytes in a folder of one's own: the path made it public, not the content.
        {{"derive", "-k", lsCopy, "-s", "x"}, "", site(lsPool, u"x"), ""},
        // The site hashes like "??.jp", and says so, with the form that keeps every character.
        {{"derive", "-k", keyfile_, "-s", site2},
         "",
         Expected(u"??.jp", u"", u""),
         "tessaro-cli: warning: site name: " +
             AnsiConversionWarning(u"\u4f8b\u3048.jp", AnsiTextKind::Shown) +
             " Typed in its ASCII form, \"xn--r8jz45g.jp\", every character of the name counts.\n"},
        {{"derive", "-k", keyfile_, "-s", "\xc4\x80"},  // "Ā": best fit, no domain
         "",
         Expected(u"A", u"", u""),
         "tessaro-cli: warning: site name: " +
             AnsiConversionWarning(u"\u0100", AnsiTextKind::Shown) + "\n"},
        {{"derive", "-k", keyfile_, "-s", "x", "-u", site2},
         "",
         Expected(u"x", u"", u"??.jp"),
         "tessaro-cli: warning: username: " +
             AnsiConversionWarning(u"\u4f8b\u3048.jp", AnsiTextKind::Shown) + "\n"},
    };
    // Standard error is compared whole, so a second, unexpected warning fails a case just as a
    // missing one does. The system program, for instance, has to be called public and nothing
    // else.
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[2] << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[2];
        EXPECT_EQ(r.err, c.err) << c.args[0] << " " << c.args[2];
    }
}

// A master password the code page changes is refused, for derive and fingerprint, with the rule
// and the way back to passwords made with it: its "?" marks typed. The refusal names none of its
// characters.
TEST_F(CliTest, MasterPasswordOutsideTheCodePageIsRefused) {
    // Built once and used for all three passwords below, so a refusal that quoted any of their
    // characters would not match.
    const std::string refusal = "tessaro-cli: master password: " +
                                MasterPasswordMessage(MasterPasswordStatus::NotInCodePage) + "\n";
    // "мойсекрет" and "абвгдежзи": nine characters each, both hashed as "?????????".
    for (const std::string master :
         {"\xd0\xbc\xd0\xbe\xd0\xb9\xd1\x81\xd0\xb5\xd0\xba\xd1\x80\xd0\xb5\xd1\x82",
          "\xd0\xb0\xd0\xb1\xd0\xb2\xd0\xb3\xd0\xb4\xd0\xb5\xd0\xb6\xd0\xb7\xd0\xb8",
          "caf\xc3\xa9 \xc4\x80"}) {
        for (const char* command : {"derive", "fingerprint"}) {
            std::vector<std::string> args = {command, "-k", keyfile_, "-m"};
            // `derive` cannot run without a site, and `fingerprint` is given none, so the two
            // extra arguments go to one command only.
            if (std::string_view(command) == "derive") args.insert(args.end(), {"-s", "x"});
            const CliResult r = RunTool(args, master + "\n");
            EXPECT_EQ(r.status, 1) << command;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, refusal);
        }
    }
    // The message has to mention the "?" in quotes, since typing those marks is the way back that
    // the next check walks through.
    EXPECT_NE(refusal.find("\"?\""), std::string::npos);
    // Typed as it was hashed, the old master password gives its passwords again.
    const CliResult typed = RunTool({"derive", "-k", keyfile_, "-s", "x", "-m"}, "?????????\n");
    EXPECT_EQ(typed.status, 0);
    // The engine is given the nine Cyrillic letters directly and hashes them as nine "?". The nine
    // "?" typed above therefore have to give the same password; eight or ten would not.
    EXPECT_EQ(typed.out,
              Expected(u"x", u"\u043c\u043e\u0439\u0441\u0435\u043a\u0440\u0435\u0442", u""));
    // Characters of the code page are taken as they are.
    EXPECT_EQ(RunTool({"derive", "-k", keyfile_, "-s", "x", "-m"}, "caf\xc3\xa9\n").status, 0);
}

// Secret lines: one a secret, a cap on their length, no NUL, and a line missing is an error; the
// texts take the window's 128 characters at most.
TEST_F(CliTest, SecretLinesAndTextLimits) {
    const std::string sealedHost = (dir_.path() / "sealed").string();
    // The password has 64 characters, the most `seal` takes, so one step tests the upper limit and
    // makes the host that the sealed cases below open.
    ASSERT_EQ(
        RunTool({"seal", "--keyfile", keyfile_, "--host", sealedHost}, std::string(64, 'p') + "\n")
            .status,
        0)
        << "a 64-character seal password is accepted";
    const std::string u128(128, 'u'), u129(129, 'u');
    std::string e128;
    // Accepting this as a site shows that the limit counts characters, not bytes; counted in bytes
    // it would be twice over.
    for (int i = 0; i < 128; ++i) e128 += "\xc3\xa9";  // 128 characters, 256 bytes
    // Adds the case's own options to a `derive` that already has its keyfile, so each case shows
    // only what it is about.
    const auto derive = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"derive", "--keyfile", keyfile_};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    // Two limits apply to a master password, one after the other. A line of 4,096 bytes plus
    // "\r\n" is read in full, since its ending is not counted, and then fails the limit of 128
    // characters. One byte more and the line itself is refused, with another message. A missing
    // line is an error, but an empty one counts as an empty master password.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string stdinText;
        int status;
        std::string out;  // checked when the status is 0
        std::string err;  // the start of the message, checked when the status is not 0
    } cases[] = {
        {"empty master line", derive({"--site", "a", "--master"}), "\n", 0,
         Expected(u"a", u"", u""), ""},
        {"master without a line", derive({"--site", "a", "--master"}), "", 1, "",
         "tessaro-cli: no master password: the input ended"},
        {"master with a NUL", derive({"--site", "a", "--master"}), std::string("ab\0cd\n", 6), 1,
         "", "tessaro-cli: the master password contains a NUL"},
        {"master of 128", derive({"--site", "a", "--master"}), u128 + "\n", 0,
         Expected(u"a", std::u16string(128, u'u'), u""), ""},
        {"master of 129", derive({"--site", "a", "--master"}), u129 + "\n", 1, "",
         "tessaro-cli: master password: Enter no more than 128 characters."},
        {"master line at the cap", derive({"--site", "a", "--master"}),
         std::string(kMaxSecretBytes, 'm') + "\r\n", 1, "",
         "tessaro-cli: master password: Enter no more than 128 characters."},
        {"master line past the cap", derive({"--site", "a", "--master"}),
         std::string(kMaxSecretBytes + 1, 'm') + "\n", 1, "",
         "tessaro-cli: the master password line is longer than 4096 bytes"},
        {"sealed: NUL password",
         {"derive", "--sealed", sealedHost, "--site", "a"},
         std::string("pppppp\0\n", 8),
         1,
         "",
         "tessaro-cli: the password contains a NUL"},
        {"sealed: master missing",
         {"derive", "--sealed", sealedHost, "--site", "a", "--master"},
         std::string(64, 'p') + "\n",
         1,
         "",
         "tessaro-cli: no master password"},
        {"site of 128", derive({"--site", u128}), "", 0,
         Expected(std::u16string(128, u'u'), u"", u""), ""},
        {"site of 128 accented", derive({"--site", e128}), "", 0,
         Expected(std::u16string(128, u'\u00e9'), u"", u""), ""},
        {"site of 129", derive({"--site", u129}), "", 2, "",
         "tessaro-cli: derive: --site: Enter no more than 128 characters."},
        {"username of 129", derive({"--site", "a", "--username", u129}), "", 2, "",
         "tessaro-cli: derive: --username: Enter no more than 128 characters."},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args, c.stdinText);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        if (c.status == 0) {
            EXPECT_EQ(r.out, c.out) << c.what;
        } else {
            EXPECT_EQ(r.out, "") << c.what;
            // Only the start is compared, because a usage error goes on with the usage text and
            // some messages go on with more detail.
            EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.what;
        }
    }
}

// Bad usage names the real problem and shows the usage of the subcommand concerned only.
TEST_F(CliTest, UsageErrorsNameTheProblem) {
    // The messages name an option by its long form even when the short one was typed: "-s" without
    // a value is reported as '--site'. The two "--clip" cases with a separate argument show how it
    // is chosen: "0" is a number, so it is taken as the value and refused for its range, while
    // "photo.jpg" is left as a stray argument.
    const struct {
        std::vector<std::string> args;
        std::string message;
        const char* usageOf;  // the subcommand whose usage is shown; nullptr for all
    } cases[] = {
        {{}, "tessaro-cli: a subcommand is required", nullptr},
        {{"drive"}, "tessaro-cli: unknown subcommand 'drive'", nullptr},
        {{"help", "bogus"},
         "tessaro-cli: help: unknown subcommand 'bogus' (the subcommands are derive, seal, "
         "tabula, fingerprint)",
         nullptr},
        {{"help", "seal", "derive"},
         "tessaro-cli: help takes at most the name of a subcommand",
         nullptr},
        {{"--bogus"}, "tessaro-cli: a subcommand is required before '--bogus'", nullptr},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "--bogus"},
         "tessaro-cli: derive: unknown option '--bogus'",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "--length", "abc"},
         "tessaro-cli: derive: --length must be a whole number from 6 to 64, not 'abc'",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "--length", "5"},
         "tessaro-cli: derive: --length must be a whole number from 6 to 64, not '5'",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "--length=64x"},
         "tessaro-cli: derive: --length must be a whole number from 6 to 64, not '64x'",
         "derive"},
        {{"derive", "--keyfile", keyfile_},
         "tessaro-cli: derive: --site NAME is required",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "--site", "b"},
         "tessaro-cli: derive: option '--site' is given twice",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site"},
         "tessaro-cli: derive: option '--site' needs a value",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "--master=yes"},
         "tessaro-cli: derive: option '--master' takes no value",
         "derive"},
        {{"derive", "--keyfile", keyfile_, "--site", "a", "stray"},
         "tessaro-cli: derive: unexpected argument 'stray'",
         "derive"},
        {{"seal", "--keyfile", keyfile_}, "tessaro-cli: seal: --host FILE is required", "seal"},
        {{"tabula", "--alnum"},
         "tessaro-cli: tabula: --keyfile FILE or --sealed FILE is required",
         "tabula"},
        {{"derive", "-k", keyfile_, "-s", "a", "-x"},
         "tessaro-cli: derive: unknown option '-x'",
         "derive"},
        {{"derive", "-k", keyfile_, "-s"},
         "tessaro-cli: derive: option '--site' needs a value",
         "derive"},
        {{"derive", "-k", keyfile_, "-s", "a", "--site", "b"},
         "tessaro-cli: derive: option '--site' is given twice",
         "derive"},
        {{"tabula", "-k", keyfile_, "-m"}, "tessaro-cli: tabula: unknown option '-m'", "tabula"},
        // A value after the short form is its value, like -l20's.
        {{"derive", "-k", keyfile_, "-s", "a", "-c=5"},
         "tessaro-cli: derive: --clip must be a whole number of seconds from 1 to 86400, not '=5'",
         "derive"},
        {{"derive", "-k", keyfile_, "-s", "a", "--clip=0"},
         "tessaro-cli: derive: --clip must be a whole number of seconds from 1 to 86400, not '0'",
         "derive"},
        {{"derive", "-k", keyfile_, "-s", "a", "--clip=86401"},
         "tessaro-cli: derive: --clip must be a whole number of seconds from 1 to 86400, not "
         "'86401'",
         "derive"},
        // The next argument is --clip's only when it is a number: a file name never is.
        {{"derive", "-k", keyfile_, "-s", "a", "--clip", "photo.jpg"},
         "tessaro-cli: derive: unexpected argument 'photo.jpg'",
         "derive"},
        {{"derive", "-k", keyfile_, "-s", "a", "--clip", "0"},
         "tessaro-cli: derive: --clip must be a whole number of seconds from 1 to 86400, not '0'",
         "derive"},
        {{"--version", "x"}, "tessaro-cli: --version takes no arguments", nullptr},
        {{"-V", "x"}, "tessaro-cli: -V takes no arguments", nullptr},
    };
    for (const auto& c : cases) {
        const CliResult r = RunTool(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        // The first line has to be the whole message; the usage text after the line break is
        // checked separately below.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
        for (const char* sub : {"derive", "seal", "tabula"}) {
            // A usage line has "tessaro-cli derive " with spaces, while the message has
            // "tessaro-cli: derive:" with colons, so the error line itself cannot be taken for
            // usage. The space at the end keeps a longer name from matching.
            const bool shown =
                r.err.find(std::string("tessaro-cli ") + sub + " ") != std::string::npos;
            // With `usageOf` null all three have to be shown; otherwise the named one has to be
            // there and the other two must not be.
            EXPECT_EQ(shown, c.usageOf == nullptr || std::string(c.usageOf) == sub)
                << c.message << ": " << sub;
        }
    }
    // "help" works as --help, and "help SUBCOMMAND" or "SUBCOMMAND --help" shows its options.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"help"}, {"--help"}, {"-h"}}) {
        const CliResult r = RunTool(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, RunTool({"--help"}).out);
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"help", "seal"}, {"seal", "--help"}}) {
        const CliResult r = RunTool(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("--host"), std::string::npos);
        // Help on one subcommand must not list the usage of another.
        EXPECT_EQ(r.out.find("tessaro-cli derive"), std::string::npos);
    }
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsAnError) {
    std::istringstream in;
    std::ostringstream err;
    std::ostream broken(nullptr);  // every write fails
    StreamSecretSource secrets(in);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"derive", "--keyfile", keyfile_, "--site", "a"},
          {"tabula", "--keyfile", keyfile_},
          {"--help"}}) {
        // Both streams serve all three commands, so the error text is emptied and the output
        // stream put back into its failed state each time. `clear` with an argument replaces the
        // whole state, so exactly `badbit` is set whatever the last run left.
        err.str("");
        broken.clear(std::ios::badbit);
        // Help counts as output too: when it cannot be written the status is 1, not 0.
        EXPECT_EQ(RunCli(args, {broken, err, secrets}), 1) << args[0];
        EXPECT_EQ(err.str(), "tessaro-cli: the output could not be written\n");
    }
}

}  // namespace
}  // namespace tessaro

namespace tessaro {
namespace {

// A mount that fell back to reading the whole file (a wrong password: refused unless
// --standalone allows it, then warned), a keyfile sealed onto itself by any name, a degenerate
// keyfile, and --expect: each is said on standard error, and what is refused prints nothing.
class CliNeverSilentlyWrong : public ::testing::Test {
protected:
    // Unlike CliTest there is no shared keyfile; each test writes the files it needs.
    test::TempDir dir_;
};

// The cases share one host, sealed once at the start. None of them seals onto it, as the two that
// seal write to paths of their own, so the cases do not depend on their order.
TEST_F(CliNeverSilentlyWrong, WarningsAndRefusals) {
    const std::string key = dir_.Write("key", test::PatternBytes(70'000, 5)).string();
    const std::string host = dir_.Write("host", test::PatternBytes(3000, 6)).string();
    ASSERT_EQ(RunTool({"seal", "-k", key, "--host", host}, "abcdef\n").status, 0);
    Pool pool;
    ASSERT_EQ(LoadKeyfile(key, pool), KeyfileStatus::Loaded);
    const std::string code = KeyfileFingerprint(pool)->code;
    std::string lower = code;
    // `tolower` is undefined for negative values other than EOF, and plain `char` may be signed,
    // hence the cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Picks a code that is certain to be wrong, even in the case where the keyfile's real code is
    // "0000".
    const std::string other = code == "0000" ? "1111" : "0000";
    // Differs from the real code only in its last character: all four are compared.
    std::string lastDiffers = code;
    // Swapping in a fixed "Z" would change nothing in a code that already ends in "Z", so that one
    // gets "Y". A code ending in "C" ends in "Z" afterwards.
    lastDiffers[3] = code[3] == 'Z' ? 'Y' : 'Z';
    // With 60,000 bytes the file is over the minimum size, so it is refused for its content and
    // not for its length.
    const std::string zeros = dir_.Write("zeros", std::vector<std::uint8_t>(60'000, 0)).string();
    const std::string fallback = std::string("tessaro-cli: warning: ") +
                                 KeyfileWarningMessage(KeyfileWarning::MountFallback) + "\n";
    // Only the start of the message, up to "with this password."; the cases search for it inside
    // standard error.
    const std::string noTrailer =
        "tessaro-cli: No sealed keyfile was found at the end of '" + host + "' with this password.";

    // The wrong password "abcdeg" differs from "abcdef" in its last letter and has the required
    // six characters, so it gets past the length check and fails at the mount. With `--standalone`
    // that mount would go through with a warning, but `--expect` turns it into an error that
    // prints nothing. The weak keyfile is the opposite case: it is sealed with status 0 and a
    // warning.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        int status;
        bool printed;         // something on standard output
        std::string errPart;  // in standard error ("" for nothing at all)
    } cases[] = {
        {"right mount password", {"derive", "--sealed", host, "-s", "x"}, "abcdef\n", 0, true, ""},
        {"wrong mount password",
         {"derive", "--sealed", host, "-s", "x"},
         "abcdeg\n",
         1,
         false,
         noTrailer},
        {"wrong mount password, tabula",
         {"tabula", "--sealed", host},
         "abcdeg\n",
         1,
         false,
         noTrailer},
        {"wrong mount password, --standalone",
         {"derive", "--sealed", host, "-s", "x", "--standalone"},
         "abcdeg\n",
         0,
         true,
         fallback},
        {"wrong mount password, tabula --standalone",
         {"tabula", "--standalone", "--sealed", host},
         "abcdeg\n",
         0,
         true,
         fallback},
        {"--standalone without --sealed",
         {"tabula", "--standalone", "-k", key},
         "",
         2,
         false,
         "--standalone goes with --sealed FILE"},
        {"--expect the right code",
         {"derive", "-k", key, "-s", "x", "--expect", code},
         "",
         0,
         true,
         ""},
        {"--expect in small letters", {"tabula", "-k", key, "--expect", lower}, "", 0, true, ""},
        {"--expect after a mount",
         {"fingerprint", "--sealed", host, "--expect", code},
         "abcdef\n",
         0,
         true,
         ""},
        {"--expect another code",
         {"derive", "-k", key, "-s", "x", "--expect", other},
         "",
         1,
         false,
         "its fingerprint code is " + code + ", not " + other},
        {"--expect a code that differs in its last character",
         {"tabula", "-k", key, "--expect", lastDiffers},
         "",
         1,
         false,
         "its fingerprint code is " + code + ", not " + lastDiffers},
        {"--expect, wrong mount password",
         {"fingerprint", "--sealed", host, "--standalone", "--expect", code},
         "abcdeg\n",
         1,
         false,
         "not its password"},
        {"--expect no code",
         {"derive", "-k", key, "-s", "x", "--expect", "7K3"},
         "",
         2,
         false,
         "--expect takes a keyfile fingerprint code"},
        {"a file of zeros",
         {"derive", "-k", zeros, "-s", "x"},
         "",
         1,
         false,
         KeyfileStatusMessage(KeyfileStatus::Degenerate)},
        {"sealing a file of zeros",
         {"seal", "-k", zeros, "--host", host + "-new"},
         "abcdef\n",
         1,
         false,
         KeyfileStatusMessage(KeyfileStatus::Degenerate)},
        {"sealing a weak keyfile",
         {"seal", "-k", dir_.Write("weak", test::WeakBytes(60'000)).string(), "--host",
          host + "-weak"},
         "abcdef\n",
         0,
         false,
         KeyfileWarningMessage(KeyfileWarning::Weak)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult r = RunTool(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(!r.out.empty(), c.printed) << r.out;
        // Searching for an empty string succeeds in any text, so "no message at all" needs this
        // comparison of its own.
        if (c.errPart.empty()) {
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        }
    }
    // The refused seal of the zeros file must not have created its host.
    EXPECT_FALSE(std::filesystem::exists(host + "-new"));
}

// Sealing a keyfile onto itself, by its path, a hard link or a symbolic link, is refused before
// the password is asked for, and the keyfile is left as it was; onto a copy it is sealed.
TEST_F(CliNeverSilentlyWrong, SealingOntoItselfIsRefused) {
    // The same refusal is expected for the path itself and for both kinds of link, so it is
    // fetched once.
    const std::string refusal = CryptStatusMessage(CryptStatus::OntoItself);
    // An empty name means the keyfile's own path is given as the host; the others are second names
    // made for the file in that pass.
    for (const char* name : {"", "hard-link", "symbolic-link", "copy"}) {
        SCOPED_TRACE(name);
        const auto key = dir_.Write("key", test::PatternBytes(60'000, 7));
        const std::string keyBytes = FileBytes(key.string());
        // The first pass needs no second file. It gets the name "unused" because an empty name
        // joined to the folder would give the folder itself, which the next line would try to
        // remove.
        const auto other = dir_.path() / (*name == '\0' ? "unused" : name);
        std::filesystem::remove(other);
        if (std::string_view(name) == "hard-link") std::filesystem::create_hard_link(key, other);
        // Where a symbolic link cannot be made, that pass is skipped rather than failed.
        if (std::string_view(name) == "symbolic-link" && !test::MakeSymlink(key, other)) continue;
        if (std::string_view(name) == "copy") std::filesystem::copy_file(key, other);
        const std::string host = *name == '\0' ? key.string() : other.string();
        // No password line at all: a refusal comes before it would be read.
        const CliResult r = RunTool({"seal", "-k", key.string(), "--host", host}, "");
        // Compared with the bytes read just before the command, because a seal onto the keyfile by
        // any of its names would change the keyfile itself.
        EXPECT_EQ(FileBytes(key.string()), keyBytes);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The copy has the same bytes but is another file, so it has to get past the check and
        // stop only at the missing password. The refusal therefore goes by which file it is, not
        // by equal content.
        if (std::string_view(name) == "copy") {
            EXPECT_NE(r.err.find("no password"), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.err, "tessaro-cli: host file '" + host + "': " + refusal + "\n");
        }
    }
}

}  // namespace
}  // namespace tessaro
