// Where tessaro-cli reads its secrets from: never the command line, where other users and the
// shell history could see them. Every buffer a secret passes through is wiped.
#pragma once

#include <cstddef>
#include <istream>
#include <string_view>

#include "input_limits.h"
#include "secure_wipe.h"

namespace tessaro {

enum class SecretRead {
    Read,         // one line was read
    Ended,        // the input ended (or was closed) before a line began
    TooLong,      // the line is longer than kMaxSecretBytes
    ContainsNul,  // the line holds a zero byte, which would end the secret early when hashed
    Failed,       // reading failed
};

class SecretSource {
public:
    virtual ~SecretSource() = default;
    // True when the secrets are typed by a person, who can be asked twice to catch a typo.
    virtual bool IsTerminal() const = 0;
    // The next secret into `secret`, without its line ending ("\n" or "\r\n"). `secret` is
    // empty unless the result is Read.
    virtual SecretRead Read(std::string_view prompt, SecretString& secret) = 0;
};

// One secret per line of a stream (for tests); prompts are not shown.
class StreamSecretSource : public SecretSource {
public:
    explicit StreamSecretSource(std::istream& in) : in_(in) {}
    bool IsTerminal() const override { return false; }
    SecretRead Read(std::string_view prompt, SecretString& secret) override;

private:
    std::istream& in_;
};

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

// Asks on the terminal at `fd` with echo off; the prompt goes to standard error. When SIGINT,
// SIGTERM, SIGHUP or SIGQUIT arrives at the prompt, the terminal is restored first and the
// program then ends as the signal would have ended it.
class TerminalSecretSource : public SecretSource {
public:
    explicit TerminalSecretSource(int fd) : fd_(fd) {}
    bool IsTerminal() const override { return true; }
    SecretRead Read(std::string_view prompt, SecretString& secret) override;

private:
    int fd_;
};

// Strips one trailing "\n" or "\r\n".
void StripLineEnding(SecretString& line);

}  // namespace tessaro
