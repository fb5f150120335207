/*
 * Looks up subcommands and their options in the tables of a CommandSet, prints usage and help from
 * those tables, and parses arguments against them. ParseOptions walks the arguments once, left to
 * right, and stores each option under its long name. The first problem it meets goes through
 * UsageError, which writes the message and the usage lines and gives back the status to return.
 * The pointers that the lookups return point into the tables, so these must outlive them and stay
 * unchanged.
 */
#include "option_parser.h"

namespace tessaro {
namespace {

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

// Spaces from `used` characters to the column `at`, or one space when the text reached it already.
std::string PadTo(std::size_t at, std::size_t used) {
    // With `at` 13, a name of 4 characters gets 9 spaces and one of 13 gets a single space, so the
    // two columns never run together.
    return std::string(used < at ? at - used : 1, ' ');
}

}  // namespace

const Subcommand* CommandSet::Find(std::string_view name) const {
    for (const Subcommand& c : commands) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void WriteUsage(std::ostream& s, const CommandSet& set, const Subcommand* only) {
    bool first = true;
    for (const Subcommand& c : set.commands) {
        // Compared by address, so `only` must point into set.commands, as the result of Find does;
        // a copy of a subcommand would match nothing.
        if (only != nullptr && &c != only) continue;
        // Continuation lines line up under the subcommand's name.
        std::string_view usage = c.usage;
        s << (first ? "usage: " : "       ") << set.program << ' ';
        for (std::size_t nl; (nl = usage.find('\n')) != std::string_view::npos;
             usage.remove_prefix(nl + 1)) {
            // The 9 is the 7 characters of "usage: " plus the spaces after the program and after
            // the subcommand's name. For "tessaro-cli" and a name of 4 letters the indent is 9 +
            // 11 + 4 = 24.
            s << usage.substr(0, nl) << '\n'
              << std::string(9 + set.program.size() + c.name.size(), ' ');
        }
        s << usage << '\n';
        first = false;
    }
    if (only == nullptr) s << "       " << set.program << " --help | --version | -V\n";
}

void WriteHelp(std::ostream& s, const CommandSet& set, const Subcommand* only) {
    if (only == nullptr) {
        s << set.about << "\n\n";
        WriteUsage(s, set, nullptr);
        s << "\nsubcommands:\n";
        // Counted from the start of the name, without the two spaces before it, whereas
        // kHelpColumn below counts from the start of the line.
        constexpr std::size_t kSummaryColumn = 13;
        for (const Subcommand& c : set.commands)
            s << "  " << c.name << PadTo(kSummaryColumn, c.name.size()) << c.summary << '\n';
        s << '\n' << set.notes << '\n';
        return;
    }
    s << only->summary << ".\n\n";
    WriteUsage(s, set, only);
    s << "\noptions:\n";
    constexpr std::size_t kHelpColumn = 26;
    for (const OptionSpec& o : only->options) {
        // Four spaces take the place of "-k, " so that the long names line up.
        std::string left = o.shortName != 0 ? std::string{'-', o.shortName, ',', ' '} : "    ";
        left += o.name;
        // Appended piece by piece: GCC 12 warns falsely on "literal" + std::string.
        if (o.value == ValueKind::Required) left.append(" ").append(o.valueName);
        if (o.value == ValueKind::Optional) left.append(" [").append(o.valueName).append("]");
        s << "  " << left;
        // A 9-character long name without a short form or value gives 2 + 4 + 9 = 15, so its help
        // text follows after 11 spaces.
        std::size_t column = 2 + left.size();
        for (std::string_view help = o.help;;) {
            s << PadTo(kHelpColumn, column);
            const std::size_t nl = help.find('\n');
            s << help.substr(0, nl) << '\n';
            if (nl == std::string_view::npos) break;
            help.remove_prefix(nl + 1);
            // The next help line starts at the left margin, so PadTo indents it by the full 26.
            column = 0;
        }
    }
}

int UsageError(CliStreams& io, const CommandSet& set, const Subcommand* command,
               std::string_view problem) {
    io.err << set.program << ": ";
    if (command != nullptr) io.err << command->name << ": ";
    io.err << problem << '\n';
    WriteUsage(io.err, set, command);
    return kExitUsage;
}

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

namespace {

// An optional value's next-argument form: only digits, so a file name is never taken for it.
bool IsNumber(std::string_view arg) {
    return !arg.empty() && arg.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

int ParseOptions(const CommandSet& set, const Subcommand& command,
                 std::span<const std::string> args, ParsedOptions& parsed, bool& help,
                 CliStreams& io) {
    // Add keeps the first value and refuses a second. As both spellings are stored under the long
    // name, a short form followed by its long form counts as twice, and so does a repeated flag.
    const auto add = [&](const OptionSpec& spec, std::string value) {
        if (parsed.Add(spec.name, std::move(value))) return kExitDone;
        return UsageError(io, set, &command,
                          "option '" + std::string(spec.name) + "' is given twice");
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only an argument standing alone is seen here: an h inside a group such as "-mh" is
        // looked up as a short option, and a "--help" taken as another option's value never gets
        // this far.
        if (IsHelp(arg)) {
            help = true;
            continue;
        }
        // A lone "-" is too short for this branch and ends up as an unexpected argument below.
        if (arg.size() >= 2 && arg[0] == '-' && arg[1] != '-') {
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const OptionSpec* spec = FindShortOption(command, arg[k]);
                if (spec == nullptr) {
                    return UsageError(io, set, &command,
                                      "unknown option '-" + std::string(1, arg[k]) + "'");
                }
                // In "-mk FILE", with m a flag and k needing a value, m is added first, then k
                // finds `rest` empty and takes FILE. In "-kFILE" `rest` is "FILE". An "=" is not
                // stripped here, so "-k=FILE" gives "=FILE".
                const std::string rest = arg.substr(k + 1);
                if (spec->value == ValueKind::Required) {
                    std::string value;
                    if (!rest.empty()) {
                        value = rest;
                    } else if (i + 1 < args.size()) {
                        // Taken whatever it looks like, even with a leading dash; the increment
                        // keeps the outer loop from parsing it again.
                        value = args[++i];
                    } else {
                        return UsageError(io, set, &command,
                                          "option '" + std::string(spec->name) + "' needs a value");
                    }
                    if (int status = add(*spec, std::move(value)); status != kExitDone)
                        return status;
                    break;
                }
                if (spec->value == ValueKind::Optional) {
                    std::string value = rest;
                    // Text run together with the letter is the value, digits or not; a separate
                    // argument is taken only when it is a number. Otherwise the value stays empty
                    // and the next argument is parsed on its own.
                    if (rest.empty() && i + 1 < args.size() && IsNumber(args[i + 1])) {
                        value = args[++i];
                    }
                    if (int status = add(*spec, std::move(value)); status != kExitDone)
                        return status;
                    break;
                }
                if (int status = add(*spec, ""); status != kExitDone) return status;
            }
            continue;
        }
        if (!arg.starts_with("--") || arg == "--") {
            return UsageError(io, set, &command, "unexpected argument '" + arg + "'");
        }
        const std::size_t eq = arg.find('=');
        // Without "=", eq is npos and the name is the whole argument. Only the first "=" splits,
        // so "--name=a=b" has the value "a=b".
        const std::string_view name = std::string_view(arg).substr(0, eq);
        const OptionSpec* spec = FindOption(command, name);
        if (spec == nullptr) {
            return UsageError(io, set, &command, "unknown option '" + std::string(name) + "'");
        }
        std::string value;
        if (spec->value == ValueKind::None) {
            // Even "--flag=" with nothing after it is refused.
            if (eq != std::string::npos) {
                return UsageError(io, set, &command,
                                  "option '" + std::string(name) + "' takes no value");
            }
        } else if (eq != std::string::npos) {
            // An empty value as in "--name=" is accepted, also for an option that requires one.
            value = arg.substr(eq + 1);
        } else if (spec->value == ValueKind::Optional) {
            if (i + 1 < args.size() && IsNumber(args[i + 1])) value = args[++i];
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return UsageError(io, set, &command,
                              "option '" + std::string(name) + "' needs a value");
        }
        if (int status = add(*spec, std::move(value)); status != kExitDone) return status;
    }
    // Options that were left out are not reported here; `parsed` simply lacks them.
    return kExitDone;
}

}  // namespace tessaro
