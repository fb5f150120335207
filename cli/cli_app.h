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
};

// Exit status: 0 done, 1 an error of the program's own (message on err), 2 bad usage.
int RunCli(const std::vector<std::string>& args, CliStreams io);

}  // namespace tessaro
