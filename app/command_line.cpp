#include "command_line.h"

#include <string_view>
#include <system_error>

#include "dialog_layout.h"  // QT_TRANSLATE_NOOP where Qt is absent

namespace tessaro {

namespace {

// Printed in the user's language, like the window.
const char* const kHelpText = QT_TRANSLATE_NOOP(
    "Startup",
    "Usage: tessaro [--help | --version | [--] FILE]\n"
    "\n"
    "Tessaro Generator: derives the password for a site from a keyfile you pick, the site's\n"
    "name and an optional master password and username. Nothing is stored.\n"
    "\n"
    "  FILE       start with FILE as the keyfile, as if it had been dropped on the window\n"
    "  --         what follows is the file, even when it starts with \"-\"\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's own options (for example -platform wayland) are accepted as well.\n"
    "tessaro-cli does the same work from a terminal.\n");

}  // namespace

const char* WindowHelpText() {
    return kHelpText;
}

std::optional<std::filesystem::path> KeyfileArgumentPath(
    const std::vector<std::string>& left, const std::vector<std::string>& afterDashes,
    std::string& unknownOption) {
    std::optional<std::filesystem::path> file;
    for (const std::string& argument : left) {
        if (argument.size() > 1 && argument[0] == '-') {
            unknownOption = argument;
            return std::nullopt;
        }
        if (!file && !argument.empty()) file = argument;
    }
    for (const std::string& argument : afterDashes) {
        if (!file && !argument.empty()) file = argument;
    }
    if (!file) return std::nullopt;
    // Without a working folder (removed meanwhile) the name is taken as it was given.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(*file, error);
    return error ? *file : absolute;
}

std::string UnknownOptionMessage(const std::string& option) {
    // The help's usage line, in English like every message on standard error.
    const std::string_view help = kHelpText;
    return "tessaro: unknown option '" + option +
           "' (a file whose name starts with \"-\" goes after \"--\")\n" +
           std::string(help.substr(0, help.find('\n') + 1));
}

}  // namespace tessaro
