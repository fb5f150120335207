#include "secret_input.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "secure_wipe.h"

namespace tessaro {

void StripLineEnding(std::string& line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

std::optional<std::string> StreamSecretSource::Read(std::string_view) {
    std::string line;
    line.reserve(1024);  // so that typical secrets are never copied by a regrowth
    if (!std::getline(in_, line) && line.empty()) return std::nullopt;
    StripLineEnding(line);
    return line;
}

std::optional<std::string> TerminalSecretSource::Read(std::string_view prompt) {
    std::cerr << prompt << std::flush;
    termios saved{};
    const bool haveTerm = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (haveTerm) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    line.reserve(1024);  // so that typical secrets are never copied by a regrowth
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    if (haveTerm) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (!got && line.empty()) {
        std::cerr << '\n';
        return std::nullopt;
    }
    StripLineEnding(line);
    return line;
}

}  // namespace tessaro
