// Where tessaro-cli reads its secrets from: never the command line, where other users and the
// shell history could see them.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

class SecretSource {
public:
    virtual ~SecretSource() = default;
    // True when the secrets are typed by a person, who can be asked twice to catch a typo.
    virtual bool IsTerminal() const = 0;
    // The next secret without its line ending, or nothing when the input has ended.
    virtual std::optional<std::string> Read(std::string_view prompt) = 0;
};

// One secret per line of a stream (a pipe or a file); prompts are not shown.
class StreamSecretSource : public SecretSource {
public:
    explicit StreamSecretSource(std::istream& in) : in_(in) {}
    bool IsTerminal() const override { return false; }
    std::optional<std::string> Read(std::string_view prompt) override;

private:
    std::istream& in_;
};

// Asks on the controlling terminal with echo turned off.
class TerminalSecretSource : public SecretSource {
public:
    bool IsTerminal() const override { return true; }
    std::optional<std::string> Read(std::string_view prompt) override;
};

// Strips one trailing "\n" or "\r\n".
void StripLineEnding(std::string& line);

}  // namespace tessaro
