#include "cli_app.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "ansi_text.h"
#include "clipboard_handoff.h"
#include "derivation.h"
#include "fingerprint.h"
#include "keyfile.h"
#include "keyfile_strength.h"
#include "seal_password.h"
#include "sealed_keyfile.h"
#include "secure_wipe.h"
#include "tabula_recta.h"

namespace tessaro {
namespace {

constexpr std::string_view kProgram = "tessaro-cli";

// ---- Subcommands and their options -------------------------------------------------------------

// Whether an option takes a value. An optional value is given only as "--name=VALUE", so that
// "--clip FILE" never swallows the next argument; the short form then takes none.
enum class ValueKind { None, Required, Optional };

struct OptionSpec {
    std::string_view name;  // with its dashes
    ValueKind value;
    std::string_view help;
    char shortName = 0;  // 'k' for -k; 0 for none
    std::string_view valueName = "VALUE";
};

// The options a command line gave, by name; a flag has an empty value.
class ParsedOptions {
public:
    bool Has(std::string_view name) const { return values_.contains(std::string(name)); }
    const std::string& Value(std::string_view name) const {
        static const std::string kNone;
        const auto it = values_.find(std::string(name));
        return it == values_.end() ? kNone : it->second;
    }
    bool Add(std::string_view name, std::string value) {
        return values_.emplace(std::string(name), std::move(value)).second;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

struct Subcommand;
using RunFunction = int (*)(const Subcommand&, const ParsedOptions&, CliStreams&);

struct Subcommand {
    std::string_view name;
    std::string_view summary;
    std::string_view usage;  // the lines after "usage: ", without the program's name
    std::vector<OptionSpec> options;
    RunFunction run;
};

const OptionSpec kKeyfileOption{"--keyfile", ValueKind::Required,
                                "keyfile to build the tables from", 'k', "FILE"};
const OptionSpec kSealedOption{"--sealed", ValueKind::Required,
                               "sealed keyfile to mount (its password is asked for)", 0, "FILE"};

int RunDerive(const Subcommand&, const ParsedOptions&, CliStreams&);
int RunSeal(const Subcommand&, const ParsedOptions&, CliStreams&);
int RunTabula(const Subcommand&, const ParsedOptions&, CliStreams&);
int RunFingerprint(const Subcommand&, const ParsedOptions&, CliStreams&);

const std::vector<Subcommand>& Subcommands() {
    static const std::vector<Subcommand> commands = {
        {"derive",
         "print the password for a site, or put it on the clipboard",
         "derive (--keyfile FILE | --sealed FILE) --site NAME [--username NAME]\n"
         "[--master] [--length N] [--no-symbols] [--clip[=SECONDS]]",
         {kKeyfileOption,
          kSealedOption,
          {"--site", ValueKind::Required, "site or application name (at most 128 characters)", 's',
           "NAME"},
          {"--username", ValueKind::Required, "user name (at most 128 characters)", 'u', "NAME"},
          {"--master", ValueKind::None, "ask for a master password", 'm'},
          {"--length", ValueKind::Required, "password length, 6 to 64 (default 15)", 'l', "N"},
          {"--no-symbols", ValueKind::None, "letters and digits only"},
          {"--clip", ValueKind::Optional,
           "put the password on the clipboard instead of printing it,\n"
           "cleared after SECONDS (1 to 86400, default 45)",
           'c', "SECONDS"}},
         RunDerive},
        {"seal",
         "seal a keyfile with a password onto the end of a host file",
         "seal --keyfile FILE --host FILE",
         {{"--keyfile", ValueKind::Required, "keyfile to seal (its first 10 MiB)", 'k', "FILE"},
          {"--host", ValueKind::Required,
           "file the sealed keyfile is appended to (created if missing)", 0, "FILE"}},
         RunSeal},
        {"tabula",
         "print the 105 rows of a table",
         "tabula (--keyfile FILE | --sealed FILE) [--alnum]",
         {kKeyfileOption,
          kSealedOption,
          {"--alnum", ValueKind::None, "the letters-and-digits table"}},
         RunTabula},
        {"fingerprint",
         "print the fingerprints of a keyfile and a master password",
         "fingerprint (--keyfile FILE | --sealed FILE) [--master]",
         {kKeyfileOption,
          kSealedOption,
          {"--master", ValueKind::None, "ask for a master password and print its fingerprint too",
           'm'}},
         RunFingerprint},
    };
    return commands;
}

const Subcommand* FindSubcommand(std::string_view name) {
    for (const Subcommand& c : Subcommands()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void WriteUsage(std::ostream& s, const Subcommand* only) {
    bool first = true;
    for (const Subcommand& c : Subcommands()) {
        if (only != nullptr && &c != only) continue;
        // Continuation lines line up under the subcommand's name.
        std::string_view usage = c.usage;
        s << (first ? "usage: " : "       ") << kProgram << ' ';
        for (std::size_t nl; (nl = usage.find('\n')) != std::string_view::npos;
             usage.remove_prefix(nl + 1)) {
            s << usage.substr(0, nl) << '\n'
              << std::string(9 + kProgram.size() + c.name.size(), ' ');
        }
        s << usage << '\n';
        first = false;
    }
    if (only == nullptr) s << "       " << kProgram << " --help | --version\n";
}

void WriteHelp(std::ostream& s, const Subcommand* only) {
    if (only == nullptr) {
        s << "Tessaro Generator: derives a site's password from a keyfile and texts.\n\n";
        WriteUsage(s, nullptr);
        s << "\nsubcommands:\n";
        for (const Subcommand& c : Subcommands())
            s << "  " << c.name << std::string(13 - c.name.size(), ' ') << c.summary << '\n';
        s << "\nSecrets are asked for on a terminal, or read one line each from standard input\n"
             "(at most 4096 bytes, no NUL). \""
          << kProgram << " help SUBCOMMAND\" shows a subcommand's options.\n";
        return;
    }
    s << only->summary << ".\n\n";
    WriteUsage(s, only);
    s << "\noptions:\n";
    constexpr std::size_t kHelpColumn = 26;
    for (const OptionSpec& o : only->options) {
        std::string left = o.shortName != 0 ? std::string{'-', o.shortName, ',', ' '} : "    ";
        left += o.name;
        // Appended piece by piece: GCC 12 warns falsely on "literal" + std::string.
        if (o.value == ValueKind::Required) left.append(" ").append(o.valueName);
        if (o.value == ValueKind::Optional) left.append("[=").append(o.valueName).append("]");
        s << "  " << left;
        std::size_t column = 2 + left.size();
        for (std::string_view help = o.help;;) {
            s << std::string(column < kHelpColumn ? kHelpColumn - column : 1, ' ');
            const std::size_t nl = help.find('\n');
            s << help.substr(0, nl) << '\n';
            if (nl == std::string_view::npos) break;
            help.remove_prefix(nl + 1);
            column = 0;
        }
    }
}

// Bad usage: the problem, then the usage of the subcommand concerned (or of all of them).
int UsageError(CliStreams& io, const Subcommand* command, std::string_view problem) {
    io.err << kProgram << ": ";
    if (command != nullptr) io.err << command->name << ": ";
    io.err << problem << '\n';
    WriteUsage(io.err, command);
    return kExitUsage;
}

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

const OptionSpec* FindOption(const Subcommand& command, std::string_view name) {
    for (const OptionSpec& o : command.options) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

const OptionSpec* FindShortOption(const Subcommand& command, char letter) {
    for (const OptionSpec& o : command.options) {
        if (o.shortName == letter) return &o;
    }
    return nullptr;
}

// Splits "--name=value" / "--name value" / "--flag", and the short forms "-k FILE" / "-kFILE" /
// "-mk FILE" (flags run together, the last letter may take a value), against the subcommand's
// options; options are stored under their long names. Sets `help` for --help or -h instead of
// failing on the other arguments.
int ParseOptions(const Subcommand& command, std::span<const std::string> args,
                 ParsedOptions& parsed, bool& help, CliStreams& io) {
    const auto add = [&](const OptionSpec& spec, std::string value) {
        if (parsed.Add(spec.name, std::move(value))) return kExitDone;
        return UsageError(io, &command, "option '" + std::string(spec.name) + "' is given twice");
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsHelp(arg)) {
            help = true;
            continue;
        }
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] != '-') {
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const OptionSpec* spec = FindShortOption(command, arg[k]);
                if (spec == nullptr) {
                    return UsageError(io, &command,
                                      "unknown option '-" + std::string(1, arg[k]) + "'");
                }
                const std::string rest = arg.substr(k + 1);
                if (spec->value == ValueKind::Required) {
                    std::string value;
                    if (!rest.empty()) {
                        value = rest;
                    } else if (i + 1 < args.size()) {
                        value = args[++i];
                    } else {
                        return UsageError(io, &command,
                                          "option '" + std::string(spec->name) + "' needs a value");
                    }
                    if (int status = add(*spec, std::move(value)); status != kExitDone)
                        return status;
                    break;
                }
                if (spec->value == ValueKind::Optional && !rest.empty()) {
                    return UsageError(io, &command,
                                      "option '-" + std::string(1, arg[k]) +
                                          "' takes no value; write " + std::string(spec->name) +
                                          "=" + std::string(spec->valueName));
                }
                if (int status = add(*spec, ""); status != kExitDone) return status;
            }
            continue;
        }
        if (!arg.starts_with("--") || arg == "--") {
            return UsageError(io, &command, "unexpected argument '" + arg + "'");
        }
        const std::size_t eq = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, eq);
        const OptionSpec* spec = FindOption(command, name);
        if (spec == nullptr) {
            return UsageError(io, &command, "unknown option '" + std::string(name) + "'");
        }
        std::string value;
        if (spec->value == ValueKind::None) {
            if (eq != std::string::npos) {
                return UsageError(io, &command,
                                  "option '" + std::string(name) + "' takes no value");
            }
        } else if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (spec->value == ValueKind::Optional) {
            // The value, if any, is only ever written with "=".
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return UsageError(io, &command, "option '" + std::string(name) + "' needs a value");
        }
        if (int status = add(*spec, std::move(value)); status != kExitDone) return status;
    }
    return kExitDone;
}

// ---- Messages --------------------------------------------------------------------------------

int Fail(CliStreams& io, std::string_view message) {
    io.err << kProgram << ": " << message << '\n';
    return kExitError;
}

// An error about a file, naming the file and its role ("keyfile", "sealed file", "host file").
int FailAbout(CliStreams& io, std::string_view role, const std::string& path,
              std::string_view message) {
    io.err << kProgram << ": " << role << " '" << path << "': " << message << '\n';
    return kExitError;
}

// Whether a seal's failure is about its keyfile (else it is about the host).
bool IsAboutSource(CryptStatus status) {
    return status == CryptStatus::DoesNotExist || status == CryptStatus::TooSmall ||
           status == CryptStatus::SourceUnreadable || status == CryptStatus::SourceNotRegular ||
           status == CryptStatus::SourceChanged || status == CryptStatus::Degenerate;
}

// ---- Secrets ---------------------------------------------------------------------------------

// Reads one secret line; on failure the message is already written. `what` names the secret.
int ReadSecret(CliStreams& io, std::string_view prompt, std::string_view what,
               SecretString& secret) {
    switch (io.secrets.Read(prompt, secret)) {
        case SecretRead::Read:
            return kExitDone;
        case SecretRead::Ended:
            return Fail(io, "no " + std::string(what) + ": the input ended before its line");
        case SecretRead::TooLong:
            return Fail(io, "the " + std::string(what) + " line is longer than " +
                                std::to_string(kMaxSecretLineBytes) + " bytes");
        case SecretRead::ContainsNul:
            return Fail(io, "the " + std::string(what) + " contains a NUL character");
        case SecretRead::Failed:
            return Fail(io, "the " + std::string(what) + " could not be read");
    }
    return kExitError;
}

// Reads the password a keyfile is sealed with and checks it as the dialogs do: when sealing on a
// terminal it is asked twice and the two must match first; then it must be 6 to 64 characters.
int ReadSealPassword(CliStreams& io, bool sealing, SecretU16String& password) {
    SecretString typed;
    if (int status = ReadSecret(io, "Password: ", "password", typed); status != kExitDone)
        return status;
    password = KeepSecret(Utf8ToUtf16(typed.view()));
    typed.Wipe();
    // A new seal refuses a password the code page would change, even from a pipe; a mount takes
    // any, so that files sealed before that rule keep opening.
    SealPasswordStatus checked =
        sealing ? CheckNewSealPassword(password.view()) : CheckSealPassword(password.view());
    if (sealing && io.secrets.IsTerminal()) {
        SecretString again;
        const SecretRead read = io.secrets.Read("Retype password: ", again);
        if (read != SecretRead::Read && read != SecretRead::Ended) {
            return ReadSecret(io, "", "retyped password", again);  // reports the problem
        }
        const SecretU16String retype = KeepSecret(Utf8ToUtf16(again.view()));
        // Without a second line there is nothing to match, whatever the first was.
        checked = read == SecretRead::Read ? CheckSealPassword(password.view(), retype.view())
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
    return kExitDone;
}

void Warn(CliStreams& io, std::string_view message) {
    io.err << kProgram << ": warning: " << message << '\n';
}

// What the keyfile's tables say about it: a weak or fair keyfile, and for a plain keyfile, one
// that came with the system. Words only: the command goes on as asked.
void WarnAboutKeyfile(const ParsedOptions& options, const Pool& pool, CliStreams& io) {
    const KeyfileStrengthLevel level = MeasureKeyfileStrength(pool).level;
    if (level != KeyfileStrengthLevel::Good) Warn(io, KeyfileStrengthMessage(level));
    if (options.Has("--keyfile") && IsPublicKeyfile(options.Value("--keyfile")))
        Warn(io, PublicKeyfileMessage());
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

// The password a sealed source is mounted with; nothing is read for a plain keyfile.
int ReadMountPassword(const ParsedOptions& options, CliStreams& io, SecretU16String& password) {
    return options.Has("--sealed") ? ReadSealPassword(io, false, password) : kExitDone;
}

// Builds the pool the command asked for and says what is weak about it; on failure the message
// is already written.
int BuildPool(const ParsedOptions& options, const SecretU16String& sealPassword, Pool& pool,
              CliStreams& io) {
    if (options.Has("--sealed")) {
        const std::string& path = options.Value("--sealed");
        const CryptStatus mounted = MountSealedKeyfile(sealPassword.view(), path, pool);
        if (!CryptSucceeded(mounted))
            return FailAbout(io, "sealed file", path, CryptStatusMessage(mounted));
    } else {
        const std::string& path = options.Value("--keyfile");
        const KeyfileStatus status = LoadKeyfile(path, pool);
        if (status != KeyfileStatus::Loaded)
            return FailAbout(io, "keyfile", path, KeyfileStatusMessage(status));
    }
    WarnAboutKeyfile(options, pool, io);
    return kExitDone;
}

// The end of every command that printed: output that could not be written is an error.
int FinishOutput(CliStreams& io) {
    io.out.flush();
    if (!io.out) return Fail(io, "the output could not be written");
    return kExitDone;
}

// ---- Warnings and fingerprints ---------------------------------------------------------------

// A text the code page changes hashes like its changed form: said, never refused.
void WarnAboutCodePage(CliStreams& io, std::string_view what, std::u16string_view text,
                       AnsiTextKind kind) {
    const std::string warning = AnsiConversionWarning(text, kind);
    if (!warning.empty()) Warn(io, std::string(what) + ": " + warning);
}

void WriteKeyfileFingerprint(std::ostream& s, const Pool& pool) {
    if (const std::optional<Fingerprint> f = KeyfileFingerprint(pool)) s << f->Line() << '\n';
}

void WriteMasterFingerprint(std::ostream& s, std::u16string_view master) {
    if (const std::optional<Fingerprint> f = MasterPasswordFingerprint(master)) {
        s << f->Line() << '\n';
    } else {
        s << "master password fingerprint: none (the master password is empty)\n";
    }
}

// Reads the master password when --master asks for it; at most 128 characters, as in the window.
int ReadMasterPassword(const ParsedOptions& options, CliStreams& io, SecretU16String& master) {
    if (!options.Has("--master")) return kExitDone;
    SecretString typed;
    if (int status = ReadSecret(io, "Master password: ", "master password", typed);
        status != kExitDone) {
        return status;
    }
    master = KeepSecret(Utf8ToUtf16(typed.view()));
    if (master.size() > kMaxTextLength)
        return Fail(io, "the master password is longer than 128 characters");
    return kExitDone;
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
                              "--length must be a whole number from 6 to 64, not '" + text + "'");
        }
    }
    int clipSeconds = 0;  // 0: print the password
    if (options.Has("--clip")) {
        const std::string& text = options.Value("--clip");
        clipSeconds = kDefaultClipSeconds;
        if (!text.empty() && !ParseWholeNumber(text, 1, kMaxClipSeconds, clipSeconds)) {
            return UsageError(
                io, &command,
                "--clip must be a whole number of seconds from 1 to 86400, not '" + text + "'");
        }
    }
    const std::u16string site = Utf8ToUtf16(options.Value("--site"));
    const std::u16string username = Utf8ToUtf16(options.Value("--username"));
    if (site.size() > kMaxTextLength)
        return UsageError(io, &command, "--site is longer than 128 characters");
    if (username.size() > kMaxTextLength) {
        return UsageError(io, &command, "--username is longer than 128 characters");
    }

    // Secrets are read in a fixed order: the seal password, then the master password.
    SecretU16String sealPassword;
    if (int status = ReadMountPassword(options, io, sealPassword); status != kExitDone)
        return status;
    SecretU16String master;
    if (int status = ReadMasterPassword(options, io, master); status != kExitDone) return status;
    if (site.empty() && master.empty() && username.empty()) {
        return UsageError(io, &command, "a site name, a master password or a username is needed");
    }
    const SecretPool pool;  // locked in memory, wiped whichever way the command ends
    if (int status = BuildPool(options, sealPassword, *pool, io); status != kExitDone)
        return status;
    WarnAboutCodePage(io, "site name", site, AnsiTextKind::Shown);
    WarnAboutCodePage(io, "username", username, AnsiTextKind::Shown);
    WarnAboutCodePage(io, "master password", master.view(), AnsiTextKind::Secret);
    // On a terminal the fingerprints catch a wrong keyfile, mount password or master password
    // before the password is used; in a pipe they would only be noise.
    if (io.errIsTerminal) {
        WriteKeyfileFingerprint(io.err, *pool);
        if (options.Has("--master")) WriteMasterFingerprint(io.err, master.view());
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
    SecretU16String sealPassword;
    if (int status = ReadMountPassword(options, io, sealPassword); status != kExitDone)
        return status;
    const SecretPool pool;  // locked in memory, wiped whichever way the command ends
    if (int status = BuildPool(options, sealPassword, *pool, io); status != kExitDone)
        return status;
    const auto& table = options.Has("--alnum") ? pool->alnum : pool->symbols;
    for (std::size_t row = 0; row < kTabulaSide; ++row) {
        io.out.write(table.data() + row * kTabulaSide, kTabulaSide);
        io.out << '\n';
    }
    return FinishOutput(io);
}

int RunFingerprint(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    if (int status = CheckPoolSource(command, options, io); status != kExitDone) return status;
    SecretU16String sealPassword;
    if (int status = ReadMountPassword(options, io, sealPassword); status != kExitDone)
        return status;
    SecretU16String master;
    if (int status = ReadMasterPassword(options, io, master); status != kExitDone) return status;
    const SecretPool pool;  // locked in memory, wiped whichever way the command ends
    if (int status = BuildPool(options, sealPassword, *pool, io); status != kExitDone)
        return status;
    WriteKeyfileFingerprint(io.out, *pool);
    if (options.Has("--master")) {
        WarnAboutCodePage(io, "master password", master.view(), AnsiTextKind::Secret);
        WriteMasterFingerprint(io.out, master.view());
    }
    return FinishOutput(io);
}

int RunSeal(const Subcommand& command, const ParsedOptions& options, CliStreams& io) {
    if (!options.Has("--keyfile")) return UsageError(io, &command, "--keyfile FILE is required");
    if (!options.Has("--host")) return UsageError(io, &command, "--host FILE is required");
    SecretU16String password;
    if (int status = ReadSealPassword(io, true, password); status != kExitDone) return status;
    const std::string& keyfile = options.Value("--keyfile");
    const std::string& host = options.Value("--host");
    const CryptStatus sealed = SealKeyfile(password.view(), keyfile, host);
    if (!CryptSucceeded(sealed)) {
        if (IsAboutSource(sealed))
            return FailAbout(io, "keyfile", keyfile, CryptStatusMessage(sealed));
        return FailAbout(io, "host file", host, CryptStatusMessage(sealed));
    }
    return kExitDone;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, CliStreams io) {
    if (args.empty()) return UsageError(io, nullptr, "a subcommand is required");
    const std::string& first = args[0];
    if (IsHelp(first) || first == "help") {
        const Subcommand* about = args.size() > 1 ? FindSubcommand(args[1]) : nullptr;
        if (args.size() > 2 || (args.size() == 2 && about == nullptr)) {
            return UsageError(io, nullptr, "help takes at most the name of a subcommand");
        }
        WriteHelp(io.out, about);
        return FinishOutput(io);
    }
    if (first == "--version") {
        if (args.size() > 1) return UsageError(io, nullptr, "--version takes no arguments");
        io.out << TESSARO_VERSION_TEXT << '\n';
        return FinishOutput(io);
    }
    const Subcommand* command = FindSubcommand(first);
    if (command == nullptr) {
        if (first.starts_with("-"))
            return UsageError(io, nullptr, "a subcommand is required before '" + first + "'");
        return UsageError(io, nullptr, "unknown subcommand '" + first + "'");
    }
    ParsedOptions options;
    bool help = false;
    if (int status = ParseOptions(*command, std::span(args).subspan(1), options, help, io);
        status != kExitDone)
        return status;
    if (help) {
        WriteHelp(io.out, command);
        return FinishOutput(io);
    }
    return command->run(*command, options, io);
}

}  // namespace tessaro
