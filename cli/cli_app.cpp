#include "cli_app.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "ansi_text.h"
#include "clipboard_handoff.h"
#include "derivation.h"
#include "engine_messages.h"
#include "file_result.h"
#include "file_wait.h"
#include "fingerprint.h"
#include "input_limits.h"
#include "interrupt_hold.h"
#include "keyfile.h"
#include "keyfile_consent.h"
#include "keyfile_warnings.h"
#include "keyfile_workflow.h"
#include "master_password.h"
#include "option_parser.h"
#include "punycode.h"
#include "seal_password.h"
#include "seal_report.h"
#include "sealed_keyfile.h"
#include "secure_wipe.h"
#include "tabula_recta.h"
#include "utf8_path.h"

namespace tessaro {
namespace {

constexpr std::string_view kProgram = "tessaro-cli";

// ---- Subcommands and their options -------------------------------------------------------------

// " (at most 128 characters)": the limit of the texts, as the help states it.
std::string AtMostCharacters() {
    return " (at most " + std::to_string(kMaxTextLength) + " characters)";
}

const OptionSpec kKeyfileOption{"--keyfile", ValueKind::Required,
                                "keyfile to build the tables from", 'k', "FILE"};
const OptionSpec kSealedOption{"--sealed", ValueKind::Required,
                               "sealed keyfile to mount (its password is asked for)", 0, "FILE"};
const OptionSpec kStandaloneOption{
    "--standalone", ValueKind::None,
    "with --sealed: when no sealed keyfile at the end of FILE opens with the\n"
    "password, read the whole file as a standalone sealed keyfile (with a warning)"};
const OptionSpec kExpectOption{"--expect", ValueKind::Required,
                               "fail unless the keyfile's fingerprint code is CODE\n"
                               "(the four characters \"fingerprint\" prints, any case)",
                               0, "CODE"};

const OptionSpec kAcceptWeakOption{kAcceptWeakKeyfileOption, ValueKind::None,
                                   "use a degenerate keyfile (its tables nearly uniform)\n"
                                   "anyway, with a warning"};

int RunDerive(const Subcommand&, const ParsedOptions&, CliStreams&);
int RunSeal(const Subcommand&, const ParsedOptions&, CliStreams&);
int RunTabula(const Subcommand&, const ParsedOptions&, CliStreams&);
int RunFingerprint(const Subcommand&, const ParsedOptions&, CliStreams&);

const CommandSet& Commands() {
    static const CommandSet set{
        kProgram,
        "Tessaro Generator: derives a site's password from a keyfile and texts.",
        "Secrets are asked for on a terminal, or read one line each from standard input\n"
        "(none longer than " +
            std::to_string(kMaxSecretBytes) + " bytes, no NUL). \"" + std::string(kProgram) +
            " help SUBCOMMAND\" shows a subcommand's options.",
        {{"derive",
          "print the password for a site, or put it on the clipboard",
          "derive (--keyfile FILE | --sealed FILE [--standalone]) --site NAME [--username NAME]\n"
          "[--master] [--length N] [--no-symbols] [--clip [SECONDS]] [--expect CODE]\n"
          "[--accept-weak-keyfile]",
          {kKeyfileOption,
           kSealedOption,
           kStandaloneOption,
           {"--site", ValueKind::Required, "site or application name" + AtMostCharacters(), 's',
            "NAME"},
           {"--username", ValueKind::Required, "user name" + AtMostCharacters(), 'u', "NAME"},
           {"--master", ValueKind::None, "ask for a master password", 'm'},
           {"--length", ValueKind::Required,
            "password length, " + PasswordLengthRange() + " (default " +
                std::to_string(kDefaultPasswordLength) + ")",
            'l', "N"},
           {"--no-symbols", ValueKind::None, "letters and digits only"},
           {"--clip", ValueKind::Optional,
            "put the password on the clipboard instead of printing it,\n"
            "cleared after SECONDS (" +
                ClipSecondsRange() + ", default " + std::to_string(kDefaultClipSeconds) + ")",
            'c', "SECONDS"},
           kExpectOption,
           kAcceptWeakOption},
          RunDerive},
         {"seal",
          "seal a keyfile with a password onto the end of a host file",
          "seal --keyfile FILE --host FILE [--accept-weak-keyfile]",
          {{"--keyfile", ValueKind::Required, "keyfile to seal (its first 10 MiB)", 'k', "FILE"},
           {"--host", ValueKind::Required,
            "file the sealed keyfile is appended to (created if missing)", 0, "FILE"},
           kAcceptWeakOption},
          RunSeal},
         {"tabula",
          "print the 105 rows of a table",
          "tabula (--keyfile FILE | --sealed FILE [--standalone]) [--alnum] [--expect CODE]\n"
          "[--accept-weak-keyfile]",
          {kKeyfileOption,
           kSealedOption,
           kStandaloneOption,
           {"--alnum", ValueKind::None, "the letters-and-digits table"},
           kExpectOption,
           kAcceptWeakOption},
          RunTabula},
         {"fingerprint",
          "print the fingerprints of a keyfile and a master password",
          "fingerprint (--keyfile FILE | --sealed FILE [--standalone]) [--master] [--expect CODE]\n"
          "[--accept-weak-keyfile]",
          {kKeyfileOption,
           kSealedOption,
           kStandaloneOption,
           {"--master", ValueKind::None, "ask for a master password and print its fingerprint too",
            'm'},
           kExpectOption,
           kAcceptWeakOption},
          RunFingerprint}}};
    return set;
}

int UsageError(CliStreams& io, const Subcommand* command, std::string_view problem) {
    return UsageError(io, Commands(), command, problem);
}

// ---- Messages --------------------------------------------------------------------------------

int Fail(CliStreams& io, std::string_view message) {
    io.err << kProgram << ": " << message << '\n';
    return kExitError;
}

// An error about a file: the file's role ("keyfile", "sealed file", "host file") and path, the
// program's text and the system's reason.
template <class Status>
int FailAbout(CliStreams& io, const FileResult<Status>& result, const std::string& path,
              std::string_view message) {
    io.err << kProgram << ": " << FileRoleName(result.file) << " '" << path
           << "': " << WithSystemReason(message, result.error) << '\n';
    return kExitError;
}

// `message`, then for a keyfile too small to use its size and the minimum; for a degenerate
// keyfile what it measured and the option that uses it anyway instead.
template <class Status>
std::string WithSizeDetail(std::string_view message, const FileResult<Status>& result) {
    if (result.degenerate) return DegenerateKeyfileRefusal(*result.degenerate);
    const std::string detail = KeyfileSizeDetail(result);
    return detail.empty() ? std::string(message) : std::string(message) + " " + detail;
}

// ---- Secrets ---------------------------------------------------------------------------------

// What a secret's read came to: kExitDone for a line read, else the message is written. `what`
// names the secret.
int ReportSecret(CliStreams& io, SecretRead read, std::string_view what) {
    switch (read) {
        case SecretRead::Read:
            return kExitDone;
        case SecretRead::Ended:
            return Fail(io, "no " + std::string(what) + ": the input ended before its line");
        case SecretRead::TooLong:
            return Fail(io, SecretTooLongMessage(std::string(what) + " line"));
        case SecretRead::ContainsNul:
            return Fail(io, "the " + std::string(what) + " contains a NUL character");
        case SecretRead::Failed:
            return Fail(io, WithSystemReason("the " + std::string(what) + " could not be read",
                                             io.secrets.Error()));
    }
    return kExitError;
}

// Reads one secret line; on failure the message is already written.
int ReadSecret(CliStreams& io, std::string_view prompt, std::string_view what,
               SecretString& secret) {
    return ReportSecret(io, io.secrets.Read(prompt, secret), what);
}

// Reads the password a keyfile is sealed with and checks it as the dialogs do: when sealing on a
// terminal it is asked twice and the two must match first; then it must be 6 to 64 characters.
// The prompts name `file`, the keyfile being sealed or the file being mounted.
int ReadSealPassword(CliStreams& io, bool sealing, const std::string& file,
                     SecretU16String& password) {
    const std::string about = "password for sealed keyfile '" + file + "': ";
    SecretString typed;
    if (int status = ReadSecret(io, "P" + about.substr(1), "password", typed); status != kExitDone)
        return status;
    password = KeepSecret(Utf8ToUtf16(typed.view()));
    typed.Wipe();
    // A new seal refuses a password the code page would change, even from a pipe; a mount takes
    // any, so that files sealed before that rule keep opening.
    SealPasswordStatus checked = CheckRequestPassword(sealing, password.view());
    if (sealing && io.secrets.IsTerminal()) {
        SecretString again;
        const SecretRead read = io.secrets.Read("Retype " + about, again);
        if (read != SecretRead::Read && read != SecretRead::Ended)
            return ReportSecret(io, read, "retyped password");
        const SecretU16String retype = KeepSecret(Utf8ToUtf16(again.view()));
        // Without a second line there is nothing to match, whatever the first was.
        checked = read == SecretRead::Read
                      ? CheckRequestPassword(true, password.view(), retype.view())
                      : SealPasswordStatus::Mismatch;
    }
    if (checked != SealPasswordStatus::Accepted) return Fail(io, SealPasswordMessage(checked));
    return kExitDone;
}

// ---- The pool --------------------------------------------------------------------------------

// --keyfile FILE or --sealed FILE, exactly one.
int CheckPoolSource(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    const bool keyfile = options.Has("--keyfile");
    const bool sealed = options.Has("--sealed");
    if (keyfile && sealed) return UsageError(io, &command, "give --keyfile or --sealed, not both");
    if (!keyfile && !sealed)
        return UsageError(io, &command, "--keyfile FILE or --sealed FILE is required");
    if (keyfile && options.Has("--standalone"))
        return UsageError(io, &command, "--standalone goes with --sealed FILE");
    if (options.Has("--expect")) {
        const std::string& code = options.Value("--expect");
        const std::string_view alphabet = kFingerprintCodeAlphabet;
        if (code.size() != 4 || !std::all_of(code.begin(), code.end(), [&](char c) {
                return alphabet.find(static_cast<char>(
                           std::toupper(static_cast<unsigned char>(c)))) != std::string_view::npos;
            }))
            return UsageError(io, &command,
                              "--expect takes a keyfile fingerprint code of four characters (as "
                              "'fingerprint' prints it), not '" +
                                  code + "'");
    }
    return kExitDone;
}

void Warn(CliStreams& io, std::string_view message) {
    io.err << kProgram << ": warning: " << message << '\n';
}

// A degenerate keyfile: --accept-weak-keyfile answers the question a window would ask, and what
// its tables measured, once known, goes into the warning.
struct WeakKeyfileConsent {
    bool accept = false;
    std::optional<TableStrength> measured;

    bool Agree(const TableStrength& table) {
        measured = table;
        return accept;
    }
};

// Warnings are words only: the command goes on as asked.
void WarnEach(CliStreams& io, const std::vector<KeyfileWarning>& warnings,
              const WeakKeyfileConsent& consent) {
    for (const KeyfileWarning warning : warnings) {
        Warn(io, warning == KeyfileWarning::Degenerate && consent.measured
                     ? DegenerateKeyfileAccepted(*consent.measured)
                     : KeyfileWarningMessage(warning));
    }
}

// The workflows' outcomes, as lines on standard error: what every port of the CLI shares (the
// streams, the weak-keyfile consent from the command line, a failure said with its detail). A
// failure's exit status is kept for the command to return.
template <class Steps>
class CliSteps : public Steps {
public:
    CliSteps(CliStreams& io, const ParsedOptions& options) : io_(io) {
        consent_.accept = options.Has(kAcceptWeakKeyfileOption);
    }

    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        return consent_.Agree(measured);
    }
    int FailedStatus() const { return failedStatus_; }

protected:
    template <class Result>
    void FailWith(const Result& result, const std::filesystem::path& path, std::string message) {
        failedStatus_ =
            FailAbout(io_, result, Utf8FromPath(path), WithSizeDetail(std::move(message), result));
    }

    CliStreams& io_;
    WeakKeyfileConsent consent_;

private:
    int failedStatus_ = kExitError;
};

// The seal and mount workflows fail with a CryptResult.
template <class Steps>
class CliCryptSteps : public CliSteps<Steps> {
public:
    using CliSteps<Steps>::CliSteps;

    void Failed(const CryptResult& result, const std::filesystem::path& path) override {
        this->FailWith(result, path, CryptStatusMessage(result.status));
    }
};

class CliLoadSteps final : public CliSteps<LoadSteps> {
public:
    using CliSteps::CliSteps;

    void LoadFailed(const KeyfileResult& result, const std::filesystem::path& path) override {
        FailWith(result, path, KeyfileStatusMessage(result.status));
    }
    void Loaded(const PoolOrigin&, const std::vector<KeyfileWarning>& warnings) override {
        WarnEach(io_, warnings, consent_);
    }
};

class CliSealSteps final : public CliCryptSteps<SealSteps> {
public:
    using CliCryptSteps::CliCryptSteps;

    void Warn(const std::vector<KeyfileWarning>& warnings) override {
        WarnEach(io_, warnings, consent_);
    }
    void Sealed(const std::filesystem::path& keyfile, const std::filesystem::path& host,
                const std::optional<Fingerprint>& fingerprint) override {
        io_.err << kProgram << ": "
                << SealReport(Utf8FromPath(keyfile), Utf8FromPath(host), fingerprint) << '\n';
    }
};

class CliMountSteps final : public CliCryptSteps<MountSteps> {
public:
    CliMountSteps(CliStreams& io, const ParsedOptions& options)
        : CliCryptSteps(io, options), standaloneAllowed_(options.Has("--standalone")) {}

    // Only --standalone allows it; otherwise it is an error that names the option.
    bool AcceptStandalone(const std::filesystem::path& source) override {
        if (standaloneAllowed_) return true;
        Fail(io_, Say(TextId::NoSealedKeyfileAtEnd, {Utf8FromPath(source)}) + " " +
                      Say(TextId::StandaloneOptionHint));
        return false;
    }
    void Mounted(const PoolOrigin&, const std::vector<KeyfileWarning>& warnings) override {
        WarnEach(io_, warnings, consent_);
    }

private:
    bool standaloneAllowed_;
};

// Whether `expected` (from --expect, in any letter case) is the fingerprint code `code`.
bool SameFingerprintCode(const std::string& expected, const std::string& code) {
    return std::equal(
        expected.begin(), expected.end(), code.begin(), code.end(),
        [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

// A decimal number from `min` to `max` and nothing else in the text.
bool ParseWholeNumber(const std::string& text, int min, int max, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}

// Builds the pool the command asked for and says what is weak about it; on failure the message
// is already written. A sealed file is checked before its password is asked for, so a mistyped
// name never costs the typing.
int BuildPool(const ParsedOptions& options, Pool& pool, CliStreams& io) {
    const bool sealed = options.Has("--sealed");
    const std::string& path = options.Value(sealed ? "--sealed" : "--keyfile");
    const std::filesystem::path file = PathFromUtf8(path);
    if (sealed) {
        CliMountSteps steps(io, options);
        if (!MountFileAcceptable(steps, file)) return steps.FailedStatus();
        SecretU16String password;
        if (int status = ReadSealPassword(io, false, path, password); status != kExitDone)
            return status;
        if (!CryptSucceeded(MountWithWarnings(steps, password.view(), file, pool)))
            return steps.FailedStatus();
    } else {
        CliLoadSteps steps(io, options);
        if (LoadWithWarnings(steps, file, pool) != KeyfileStatus::Loaded)
            return steps.FailedStatus();
    }
    // A pinned keyfile: any other pool (another file, a wrong mount password) is an error before
    // anything is printed.
    if (options.Has("--expect")) {
        const std::string code = KeyfileFingerprint(pool)->code;
        if (!SameFingerprintCode(options.Value("--expect"), code)) {
            return Fail(io, std::string(sealed ? "sealed file '" : "keyfile '") + path +
                                "': its fingerprint code is " + code + ", not " +
                                options.Value("--expect") +
                                " as --expect asks: this is not the keyfile you expect" +
                                (sealed ? " (or not its password)." : "."));
        }
    }
    return kExitDone;
}

// The end of every command that printed: output that could not be written is an error.
int FinishOutput(CliStreams& io) {
    io.out.flush();
    if (!io.out) return Fail(io, OutputFailureMessage(io.outError ? io.outError() : 0));
    return kExitDone;
}

// ---- Warnings and fingerprints ---------------------------------------------------------------

// A text the code page changes hashes like its changed form: said, never refused.
void WarnAboutCodePage(CliStreams& io, std::string_view what, std::u16string_view text,
                       bool siteName) {
    const std::string warning = ShownTextWarning(text, siteName);
    if (!warning.empty()) Warn(io, std::string(what) + ": " + warning);
}

// One line a script can read: "keyfile fingerprint: ★ ● ▲ 7K3Q (NAMES)", the symbols' names in
// English.
void WriteFingerprintLine(std::ostream& s, const Fingerprint& f) {
    s << (f.kind == FingerprintKind::Keyfile ? "keyfile" : "master password")
      << " fingerprint: " << f.Glyphs() << ' ' << f.code << " (" << FingerprintSymbolNames(f)
      << ")\n";
}

void WriteKeyfileFingerprint(std::ostream& s, const Pool& pool) {
    if (const std::optional<Fingerprint> f = KeyfileFingerprint(pool)) WriteFingerprintLine(s, *f);
}

void WriteMasterFingerprint(std::ostream& s, const Pool& pool, std::u16string_view master) {
    if (const std::optional<Fingerprint> f = MasterPasswordFingerprint(pool, master)) {
        WriteFingerprintLine(s, *f);
    } else {
        s << "master password fingerprint: none (the master password is empty)\n";
    }
}

// Reads the master password when --master asks for it; no longer than the window's field.
int ReadMasterPassword(const ParsedOptions& options, CliStreams& io, SecretU16String& master) {
    if (!options.Has("--master")) return kExitDone;
    SecretString typed;
    if (int status = ReadSecret(io, "Master password: ", "master password", typed);
        status != kExitDone) {
        return status;
    }
    master = KeepSecret(Utf8ToUtf16(typed.view()));
    if (std::cmp_greater(master.size(), kMaxTextLength))
        return Fail(io, "master password: " + TooLongMessage(kMaxTextLength));
    if (const MasterPasswordStatus checked = CheckMasterPassword(master.view());
        checked != MasterPasswordStatus::Accepted)
        return Fail(io, "master password: " + MasterPasswordMessage(checked));
    return kExitDone;
}

// --clip: the clipboard must be reachable before anything secret is typed for it.
int CheckClipboard(int clipSeconds, CliStreams& io) {
    if (clipSeconds == 0 || ClipboardReachable(io.err)) return kExitDone;
    return kExitError;
}

// ---- The subcommands -------------------------------------------------------------------------

int RunDerive(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    if (int status = CheckPoolSource(command, options, io); status != kExitDone) return status;
    if (!options.Has("--site")) return UsageError(io, &command, "--site NAME is required");
    int length = kDefaultPasswordLength;
    if (options.Has("--length")) {
        const std::string& text = options.Value("--length");
        if (!ParseWholeNumber(text, kMinPasswordLength, kMaxPasswordLength, length)) {
            return UsageError(io, &command,
                              "--length must be a whole number from " + PasswordLengthRange() +
                                  ", not '" + text + "'");
        }
    }
    int clipSeconds = 0;  // 0: print the password
    if (options.Has("--clip")) {
        const std::string& text = options.Value("--clip");
        clipSeconds = kDefaultClipSeconds;
        if (!text.empty() && !ParseWholeNumber(text, 1, kMaxClipSeconds, clipSeconds)) {
            return UsageError(io, &command,
                              "--clip must be a whole number of seconds from " +
                                  ClipSecondsRange() + ", not '" + text + "'");
        }
    }
    const std::u16string site = Utf8ToUtf16(options.Value("--site"));
    const std::u16string username = Utf8ToUtf16(options.Value("--username"));
    if (std::cmp_greater(site.size(), kMaxTextLength))
        return UsageError(io, &command, "--site: " + TooLongMessage(kMaxTextLength));
    if (std::cmp_greater(username.size(), kMaxTextLength))
        return UsageError(io, &command, "--username: " + TooLongMessage(kMaxTextLength));

    const auto nothingToHash = [&] {
        return UsageError(io, &command, "a site name, a master password or a username is needed");
    };
    if (site.empty() && username.empty() && !options.Has("--master")) return nothingToHash();
    if (int status = CheckClipboard(clipSeconds, io); status != kExitDone) return status;

    // Everything else is checked before a secret is asked for; they are read in a fixed order:
    // the seal password (with the pool), then the master password.
    const SecretPool pool;  // locked in memory, wiped whichever way the command ends
    if (int status = BuildPool(options, *pool, io); status != kExitDone) return status;
    SecretU16String master;
    if (int status = ReadMasterPassword(options, io, master); status != kExitDone) return status;
    if (site.empty() && master.empty() && username.empty()) return nothingToHash();
    WarnAboutCodePage(io, "site name", site, true);
    WarnAboutCodePage(io, "username", username, false);
    // On a terminal the fingerprints catch a wrong keyfile, mount password or master password
    // before the password is used; in a pipe they would only be noise.
    if (io.errIsTerminal) {
        WriteKeyfileFingerprint(io.err, *pool);
        if (options.Has("--master")) WriteMasterFingerprint(io.err, *pool, master.view());
    }
    std::optional<std::string> password = GeneratePassword(
        *pool, {site, master.view(), username, length, !options.Has("--no-symbols")});
    if (clipSeconds > 0) {
        const bool handedOff = HandOffToClipboard(*password, clipSeconds, io.err);
        SecureWipe(*password);
        return handedOff ? kExitDone : kExitError;
    }
    io.out << *password << '\n';
    SecureWipe(*password);
    return FinishOutput(io);
}

int RunTabula(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    if (int status = CheckPoolSource(command, options, io); status != kExitDone) return status;
    const SecretPool pool;  // locked in memory, wiped whichever way the command ends
    if (int status = BuildPool(options, *pool, io); status != kExitDone) return status;
    const auto& table = options.Has("--alnum") ? pool->alnum : pool->symbols;
    for (std::size_t row = 0; row < kTabulaSide; ++row) {
        io.out.write(table.data() + row * kTabulaSide, kTabulaSide);
        io.out << '\n';
    }
    return FinishOutput(io);
}

int RunFingerprint(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    if (int status = CheckPoolSource(command, options, io); status != kExitDone) return status;
    const SecretPool pool;  // locked in memory, wiped whichever way the command ends
    if (int status = BuildPool(options, *pool, io); status != kExitDone) return status;
    SecretU16String master;
    if (int status = ReadMasterPassword(options, io, master); status != kExitDone) return status;
    WriteKeyfileFingerprint(io.out, *pool);
    if (options.Has("--master")) WriteMasterFingerprint(io.out, *pool, master.view());
    return FinishOutput(io);
}

int RunSeal(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    if (!options.Has("--keyfile")) return UsageError(io, &command, "--keyfile FILE is required");
    if (!options.Has("--host")) return UsageError(io, &command, "--host FILE is required");
    const std::string& keyfile = options.Value("--keyfile");
    const std::string& host = options.Value("--host");
    CliSealSteps steps(io, options);
    // A missing keyfile or a host that is the keyfile itself is said before the password is typed.
    const std::filesystem::path keyfileFile = PathFromUtf8(keyfile), hostFile = PathFromUtf8(host);
    if (!SealFilesAcceptable(steps, keyfileFile, hostFile)) return steps.FailedStatus();
    SecretU16String password;
    if (int status = ReadSealPassword(io, true, keyfile, password); status != kExitDone)
        return status;
    // A signal from here on ends the program only once what became of the host is said: cut back,
    // or the seal done and its fingerprint read back.
    const InterruptHold hold;
    if (!CryptSucceeded(SealWithReport(steps, password.view(), keyfileFile, hostFile)))
        return steps.FailedStatus();
    return kExitDone;
}

// A file another program holds is waited for with a word, on standard error, once the wait has
// lasted a moment.
class SayWaiting final : public LockWaitListener {
public:
    explicit SayWaiting(std::ostream& err) : err_(err) {}
    void WaitStarted(const std::filesystem::path& file) override {
        err_ << kProgram << ": " << WaitingForFileText(file.string()) << std::endl;
    }

private:
    std::ostream& err_;
};

}  // namespace

std::string OutputFailureMessage(int error) {
    return WithSystemReason("the output could not be written", error);
}

int RunCli(const std::vector<std::string>& args, CliStreams io) {
    if (args.empty()) return UsageError(io, nullptr, "a subcommand is required");
    const std::string& first = args[0];
    if (IsHelp(first) || first == "help") {
        const Subcommand* about = args.size() > 1 ? Commands().Find(args[1]) : nullptr;
        if (args.size() > 2)
            return UsageError(io, nullptr, "help takes at most the name of a subcommand");
        if (args.size() == 2 && about == nullptr) {
            std::string names;
            for (const Subcommand& c : Commands().commands)
                names += (names.empty() ? "" : ", ") + std::string(c.name);
            return UsageError(
                io, nullptr,
                "help: unknown subcommand '" + args[1] + "' (the subcommands are " + names + ")");
        }
        WriteHelp(io.out, Commands(), about);
        return FinishOutput(io);
    }
    if (first == "--version" || first == "-V") {
        if (args.size() > 1) return UsageError(io, nullptr, first + " takes no arguments");
        // The full version first, for scripts; then the About box's words for it.
        io.out << TESSARO_VERSION_TEXT << " (" << TESSARO_ABOUT_VERSION_TEXT << ")\n";
        return FinishOutput(io);
    }
    const Subcommand* command = Commands().Find(first);
    if (command == nullptr) {
        if (first.starts_with("-"))
            return UsageError(io, nullptr, "a subcommand is required before '" + first + "'");
        return UsageError(io, nullptr, "unknown subcommand '" + first + "'");
    }
    ParsedOptions options;
    bool help = false;
    if (int status =
            ParseOptions(Commands(), *command, std::span(args).subspan(1), options, help, io);
        status != kExitDone)
        return status;
    if (help) {
        WriteHelp(io.out, Commands(), command);
        return FinishOutput(io);
    }
    SayWaiting sayWaiting(io.err);
    const LockWaitScope waits(sayWaiting);
    return command->run(*command, options, io);
}

}  // namespace tessaro
