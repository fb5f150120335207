// The option parser and help printer behind tessaro-cli: subcommands, each with its options
// (long, short and run together), their usage lines and help texts. It knows nothing of what the
// subcommands do.
#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli_app.h"

namespace tessaro {

// Whether an option takes a value. An optional value is given only as "--name=VALUE", so that
// "--clip FILE" never swallows the next argument; the short form then takes none.
enum class ValueKind { None, Required, Optional };

struct OptionSpec {
    std::string_view name;  // with its dashes
    ValueKind value;
    std::string help;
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

// A program's subcommands and the texts its general help shows around them.
struct CommandSet {
    std::string_view program;  // "tessaro-cli"
    std::string_view about;    // the general help's first line
    std::string notes;         // the general help's last paragraph
    std::vector<Subcommand> commands;

    const Subcommand* Find(std::string_view name) const;
};

// The usage lines of one subcommand, or of all of them (`only` null).
void WriteUsage(std::ostream& s, const CommandSet& set, const Subcommand* only);
// The general help (`only` null) or one subcommand's options.
void WriteHelp(std::ostream& s, const CommandSet& set, const Subcommand* only);
// Bad usage: the problem, then the usage of the subcommand concerned (or of all of them). Returns
// kExitUsage.
int UsageError(CliStreams& io, const CommandSet& set, const Subcommand* command,
               std::string_view problem);

bool IsHelp(std::string_view arg);

// Splits "--name=value" / "--name value" / "--flag", and the short forms "-k FILE" / "-kFILE" /
// "-mk FILE" (flags run together, the last letter may take a value), against the subcommand's
// options; options are stored under their long names. Sets `help` for --help or -h instead of
// failing on the other arguments. Returns kExitDone, or kExitUsage once the problem is written.
int ParseOptions(const CommandSet& set, const Subcommand& command,
                 std::span<const std::string> args, ParsedOptions& parsed, bool& help,
                 CliStreams& io);

}  // namespace tessaro
