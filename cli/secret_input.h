// Where tessaro-cli reads its secrets from: never the command line, where other users and the
// shell history could see them. Every buffer a secret passes through is wiped.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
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
    // After Failed: the system's reason (errno), or 0 when there is none.
    int Error() const { return error_; }

protected:
    int error_ = 0;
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

// The secrets of this program's standard input: asked for with echo off when it is a terminal
// (a console on Windows), else read one per line from it.
std::unique_ptr<SecretSource> StandardInputSecrets();

// Strips one trailing "\n" or "\r\n".
void StripLineEnding(SecretString& line);

// What a source's `next` gives ReadSecretLine at the end of the input, and after an error.
inline constexpr int kSecretInputEnd = -1;
inline constexpr int kSecretInputError = -2;

// Reads one line a byte at a time from `next` (a byte, kSecretInputEnd or kSecretInputError)
// into `secret`, keeping at most kMaxSecretBytes of it (and the line ending): the one line rule
// of every source.
template <class NextByte>
SecretRead ReadSecretLine(NextByte next, SecretString& secret) {
    secret.Wipe();
    // Reserved once, so that the line never regrows (each regrowth is wiped, but why copy).
    secret.str().reserve(kMaxSecretBytes + 2);
    bool nul = false;
    for (;;) {
        const int c = next();
        if (c == kSecretInputError) {
            secret.Wipe();
            return SecretRead::Failed;
        }
        if (c == kSecretInputEnd) {
            if (secret.empty()) return SecretRead::Ended;
            break;  // a last line without its line ending
        }
        if (c == '\n') break;
        if (c == '\0') nul = true;
        secret.str().push_back(static_cast<char>(c));
        // One byte over for a "\r" that may end the line.
        if (secret.size() > kMaxSecretBytes + 1) {
            secret.Wipe();
            return SecretRead::TooLong;
        }
    }
    if (!secret.empty() && secret.str().back() == '\r') secret.str().pop_back();
    if (secret.size() > kMaxSecretBytes) {
        secret.Wipe();
        return SecretRead::TooLong;
    }
    if (nul) {
        secret.Wipe();
        return SecretRead::ContainsNul;
    }
    return SecretRead::Read;
}

}  // namespace tessaro
