/*
 * Runs the command line over plain iostreams, reading secrets from the terminal source when
 * standard input is a terminal and from std::cin otherwise.
 */
#include <unistd.h>

#include <iostream>

#include "cli_app.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    tessaro::TerminalSecretSource terminal;
    tessaro::StreamSecretSource piped(std::cin);
    tessaro::SecretSource& secrets =
        ::isatty(STDIN_FILENO) ? static_cast<tessaro::SecretSource&>(terminal) : piped;
    const int status = tessaro::RunCli(args, {std::cout, std::cerr, secrets});
    std::cout.flush();
    return status;
}
