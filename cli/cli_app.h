// tessaro-cli as a function over its arguments and streams, so tests run it in-process.
#pragma once

#include <functional>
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
    // Why writing `out` failed, as the system said it (an errno value); 0 when it did not say.
    std::function<int()> outError = nullptr;
};

inline constexpr int kExitDone = 0;
inline constexpr int kExitError = 1;  // an error of the program's own; the message is on err
inline constexpr int kExitUsage = 2;  // bad usage; a short usage text is on err

// "the output could not be written", with the system's reason when there is one: the one text for
// every way writing the output can fail.
std::string OutputFailureMessage(int error);

// Runs one command. A failed write of `out` is an error (exit status 1) too.
int RunCli(const std::vector<std::string>& args, CliStreams io);

}  // namespace tessaro
