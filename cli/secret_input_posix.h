// The Unix sources of secrets: a pipe or file, and the terminal (secret_input_posix.cpp).
#pragma once

#include "secret_input.h"

namespace tessaro {

// One secret per line of a file descriptor (a pipe or a file), read a byte at a time with no
// stdio buffer in between, so nothing past the line is taken and no copy is left behind.
class FdSecretSource : public SecretSource {
public:
    explicit FdSecretSource(int fd) : fd_(fd) {}
    bool IsTerminal() const override { return false; }
    SecretRead Read(std::string_view prompt, SecretString& secret) override;

private:
    int fd_;
};

// Asks on the terminal at `fd` with echo off; the prompt goes to that terminal (standard error
// only when it cannot be written), so `2>file` does not hide it. When SIGINT, SIGTERM, SIGHUP or
// SIGQUIT arrives at the prompt, the terminal is restored first and the program then ends as the
// signal would have ended it. Ctrl-Z restores the terminal while the program is stopped; when it
// goes on (fg), echo is turned off again and the prompt is shown again.
class TerminalSecretSource : public SecretSource {
public:
    explicit TerminalSecretSource(int fd) : fd_(fd) {}
    bool IsTerminal() const override { return true; }
    SecretRead Read(std::string_view prompt, SecretString& secret) override;

private:
    int fd_;
};

}  // namespace tessaro
