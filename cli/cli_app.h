// tessaro-cli as a function over its arguments and streams, so tests run it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "secret_input.h"

namespace tessaro {

struct CliStreams {
    std::ostream& out;
    std::ostream& err;
    SecretSource& secrets;
    // Whether `err` is a terminal: derive then shows the fingerprints there too.
    bool errIsTerminal = false;
};

inline constexpr int kExitDone = 0;
inline constexpr int kExitError = 1;  // an error of the program's own; the message is on err
inline constexpr int kExitUsage = 2;  // bad usage; a short usage text is on err

// The window's field limit for the site name, username and master password, in UTF-16 units.
inline constexpr std::size_t kMaxTextLength = 128;

// Runs one command. A failed write of `out` is an error (exit status 1) too.
int RunCli(const std::vector<std::string>& args, CliStreams io);

}  // namespace tessaro
