#include "cli_app.h"

#include <CLI/CLI.hpp>

#include "ansi_text.h"
#include "derivation.h"
#include "keyfile.h"
#include "seal_password.h"
#include "sealed_keyfile.h"
#include "secure_wipe.h"
#include "tabula_recta.h"

namespace tessaro {
namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: tessaro-cli derive (--keyfile FILE | --sealed FILE) --site NAME [--username NAME]\n"
    "                          [--master] [--length N] [--no-symbols]\n"
    "       tessaro-cli seal   --keyfile FILE --host FILE\n"
    "       tessaro-cli tabula (--keyfile FILE | --sealed FILE) [--alnum]\n"
    "       tessaro-cli --help | --version\n";

struct PoolSource {
    std::string keyfile;
    std::string sealed;
    CLI::Option* sealedOption = nullptr;
    bool IsSealed() const { return sealedOption != nullptr && sealedOption->count() > 0; }
};

struct SealOptions {
    std::string keyfile;
    std::string host;
};

// Reads the password a keyfile is sealed with and checks it as the dialogs do: when sealing on a
// terminal it is asked twice and the two must match first; then it must be 6 to 64 characters.
int ReadSealPassword(CliStreams& io, bool sealing, SecretU16String& password) {
    std::optional<std::string> first = io.secrets.Read("Password: ");
    std::string typed = first ? std::move(*first) : std::string();
    if (first) SecureWipe(*first);
    password.str() = SecretU16String::String(Utf8ToUtf16(typed));
    SecureWipe(typed);
    SealPasswordStatus checked = CheckSealPassword(password.view());
    if (sealing && io.secrets.IsTerminal()) {
        std::optional<std::string> again = io.secrets.Read("Retype password: ");
        std::u16string retype = again ? Utf8ToUtf16(*again) : std::u16string();
        // Without a second line there is nothing to match, whatever the first was.
        checked = again ? CheckSealPassword(password.view(), retype) : SealPasswordStatus::Mismatch;
        if (again) SecureWipe(*again);
        SecureWipe(retype);
    }
    if (checked != SealPasswordStatus::Accepted) {
        io.err << SealPasswordMessage(checked) << '\n';
        return kExitError;
    }
    return 0;
}

struct DeriveOptions {
    PoolSource source;
    std::string site;
    std::string username;
    bool master = false;
    int length = kDefaultPasswordLength;
    bool noSymbols = false;
};

struct TabulaOptions {
    PoolSource source;
    bool alnum = false;
};

class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds the pool the command asked for; on failure the message is already written to err.
// A sealed source is mounted with `sealPassword`.
int BuildPool(const PoolSource& source, const SecretU16String& sealPassword, Pool& pool, CliStreams& io) {
    if (source.IsSealed()) {
        const CryptStatus mounted = MountSealedKeyfile(sealPassword.view(), source.sealed, pool);
        if (!CryptSucceeded(mounted)) {
            io.err << CryptStatusMessage(mounted) << '\n';
            return kExitError;
        }
        return 0;
    }
    const KeyfileStatus status = LoadKeyfile(source.keyfile, pool);
    if (status != KeyfileStatus::Loaded) {
        io.err << KeyfileStatusMessage(status) << '\n';
        return kExitError;
    }
    return 0;
}

int RunDerive(const DeriveOptions& opt, CliStreams& io) {
    // Secrets are read in a fixed order: the seal password, then the master password.
    SecretU16String sealPassword;
    if (opt.source.IsSealed()) {
        if (int status = ReadSealPassword(io, false, sealPassword); status != 0) return status;
    }
    std::string master;
    if (opt.master) {
        std::optional<std::string> typed = io.secrets.Read("Master password: ");
        if (typed) master = std::move(*typed);
    }
    std::u16string site = Utf8ToUtf16(opt.site);
    std::u16string masterWide = Utf8ToUtf16(master);
    std::u16string username = Utf8ToUtf16(opt.username);
    SecureWipe(master);
    int status = 0;
    if (site.empty() && masterWide.empty() && username.empty()) {
        io.err << "tessaro-cli: derive needs a site name, a master password or a username.\n" << kUsage;
        status = kExitUsage;
    }
    Pool pool;
    if (status == 0) status = BuildPool(opt.source, sealPassword, pool, io);
    if (status == 0) {
        std::optional<std::string> password = GeneratePassword(
            pool, {site, masterWide, username, opt.length, !opt.noSymbols});
        io.out << *password << '\n';
        SecureWipe(*password);
    }
    SecureWipe(masterWide);
    return status;
}

int RunTabula(const TabulaOptions& opt, CliStreams& io) {
    SecretU16String sealPassword;
    if (opt.source.IsSealed()) {
        if (int status = ReadSealPassword(io, false, sealPassword); status != 0) return status;
    }
    Pool pool;
    if (int status = BuildPool(opt.source, sealPassword, pool, io); status != 0) return status;
    const auto& table = opt.alnum ? pool.alnum : pool.symbols;
    for (std::size_t row = 0; row < kTabulaSide; ++row) {
        io.out.write(table.data() + row * kTabulaSide, kTabulaSide);
        io.out << '\n';
    }
    return 0;
}

int RunSeal(const SealOptions& opt, CliStreams& io) {
    SecretU16String password;
    if (int status = ReadSealPassword(io, true, password); status != 0) return status;
    const CryptStatus sealed = SealKeyfile(password.view(), opt.keyfile, opt.host);
    if (!CryptSucceeded(sealed)) {
        io.err << CryptStatusMessage(sealed) << '\n';
        return kExitError;
    }
    return 0;
}

void AddPoolSource(CLI::App& cmd, PoolSource& source) {
    CLI::Option_group* group = cmd.add_option_group("Pool source", "Where the tables come from");
    group->add_option("--keyfile", source.keyfile, "Keyfile to build the tables from")->type_name("FILE");
    source.sealedOption =
        group->add_option("--sealed", source.sealed, "Sealed keyfile to mount with a password (asked for)")
            ->type_name("FILE");
    group->require_option(1);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, CliStreams io) {
    CLI::App app{"Tessaro Generator: derives a site's password from a keyfile and texts.",
                 "tessaro-cli"};
    app.set_version_flag("--version", std::string(TESSARO_VERSION_TEXT));
    app.require_subcommand(1);

    DeriveOptions derive;
    CLI::App* deriveCmd = app.add_subcommand("derive", "Print the password for a site");
    AddPoolSource(*deriveCmd, derive.source);
    deriveCmd->add_option("--site", derive.site, "Site or application name")->required()->type_name("NAME");
    deriveCmd->add_option("--username", derive.username, "User name")->type_name("NAME");
    deriveCmd->add_flag("--master", derive.master, "Ask for a master password");
    deriveCmd->add_option("--length", derive.length, "Password length, 6 to 64 (default 15)")
        ->check(CLI::Range(kMinPasswordLength, kMaxPasswordLength))
        ->type_name("N");
    deriveCmd->add_flag("--no-symbols", derive.noSymbols, "Letters and digits only");

    SealOptions seal;
    CLI::App* sealCmd = app.add_subcommand("seal", "Seal a keyfile with a password onto the end of a host file");
    sealCmd->add_option("--keyfile", seal.keyfile, "Keyfile to seal (its first 10 MiB)")->required()->type_name("FILE");
    sealCmd->add_option("--host", seal.host, "File the sealed keyfile is appended to (created if missing)")
        ->required()
        ->type_name("FILE");

    TabulaOptions tabula;
    CLI::App* tabulaCmd = app.add_subcommand("tabula", "Print the 105 rows of a table");
    AddPoolSource(*tabulaCmd, tabula.source);
    tabulaCmd->add_flag("--alnum", tabula.alnum, "The letters-and-digits table instead of the symbols table");

    // CLI11 takes the arguments last-first, without the program name. It reads "--site=" as an
    // option still waiting for its value, so an empty value is passed as a separate argument.
    std::vector<std::string> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        if (it->size() > 3 && it->starts_with("--") && it->back() == '=' &&
            it->find('=') == it->size() - 1) {
            reversed.emplace_back();
            reversed.push_back(it->substr(0, it->size() - 1));
        } else {
            reversed.push_back(*it);
        }
    }
    try {
        app.parse(std::move(reversed));
    } catch (const CLI::CallForHelp&) {
        io.out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        io.out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForVersion&) {
        io.out << TESSARO_VERSION_TEXT << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        io.err << "tessaro-cli: " << e.what() << "\n" << kUsage;
        return kExitUsage;
    }

    if (deriveCmd->parsed()) return RunDerive(derive, io);
    if (tabulaCmd->parsed()) return RunTabula(tabula, io);
    if (sealCmd->parsed()) return RunSeal(seal, io);
    return kExitUsage;
}

}  // namespace tessaro
