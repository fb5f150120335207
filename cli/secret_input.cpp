/*
 * Reads secrets from a stream by feeding its bytes to ReadSecretLine, and strips line endings.
 */
#include "secret_input.h"

namespace tessaro {

void StripLineEnding(SecretString& line) {
    if (!line.empty() && line.str().back() == '\n') line.str().pop_back();
    if (!line.empty() && line.str().back() == '\r') line.str().pop_back();
}

SecretRead StreamSecretSource::Read(std::string_view, SecretString& secret) {
    return ReadSecretLine(
        [&]() -> int {
            const auto c = in_.get();
            if (c == std::istream::traits_type::eof())
                return in_.bad() ? kSecretInputError : kSecretInputEnd;
            // Bytes stay within 0 to 255, clear of the negative end and error codes.
            return static_cast<unsigned char>(c);
        },
        secret);
}

}  // namespace tessaro
