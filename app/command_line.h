// The window's command line: `tessaro [--help | --version | [--] FILE]`. The toolkit takes its
// own options first; what it leaves is read here, the same for every window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

// The text `tessaro --help` prints, in English (the source of its translations, in the context
// "Startup").
const char* WindowHelpText();

// The keyfile the command line names (`tessaro FILE` or `tessaro -- FILE`, as a file manager's
// "Open With" runs it), made absolute against the working folder; only the first file counts.
// `left` are the arguments before "--" that the toolkit did not take, `afterDashes` those after
// it, all as the bytes the system gave. An option left before "--" is neither ours nor the
// toolkit's: it is named in `unknownOption`, and no file is chosen.
std::optional<std::filesystem::path> KeyfileArgumentPath(
    const std::vector<std::string>& left, const std::vector<std::string>& afterDashes,
    std::string& unknownOption);

// The lines printed for an option the program does not know.
std::string UnknownOptionMessage(const std::string& option);

}  // namespace tessaro
