#include "derivation.h"

#include <algorithm>

#include "ansi_text.h"
#include "secure_wipe.h"
#include "sha2.h"

namespace tessaro {

std::array<std::uint8_t, 64> FoldHexDigest(std::string_view hex128) {
    std::array<std::uint8_t, 64> folded{};
    for (std::size_t j = 0; j < folded.size() && 2 * j + 1 < hex128.size(); ++j) {
        const unsigned a = static_cast<unsigned char>(hex128[2 * j]);
        const unsigned b = static_cast<unsigned char>(hex128[2 * j + 1]);
        // Hex digits are never the zero character, so neither division can fail.
        folded[j] = static_cast<std::uint8_t>(a % b + b / a + a * b + b + a);
    }
    return folded;
}

std::optional<std::string> GeneratePassword(const Pool& pool, const DerivationInput& input) {
    const std::size_t joinedLength =
        input.siteName.size() + input.masterPassword.size() + input.username.size();
    if (joinedLength == 0) return std::nullopt;

    // The joined text carries the master password, so every copy of it is wiped.
    std::u16string joined;
    joined.reserve(joinedLength);
    joined.append(input.siteName).append(input.masterPassword).append(input.username);
    std::string narrow = NarrowToAnsi(joined);
    std::string hex = Sha2HexDigest(narrow, 512);
    std::array<std::uint8_t, 64> folded = FoldHexDigest(hex);
    SecureWipe(joined);
    SecureWipe(narrow);
    SecureWipe(hex);

    const int length = std::clamp(input.length, kMinPasswordLength, kMaxPasswordLength);
    const auto& table = input.symbols ? pool.symbols : pool.alnum;
    std::string password;
    password.reserve(kMaxPasswordLength);
    for (int k = 0; k < length; ++k) {
        const std::size_t row = folded[k] % kTabulaSide;
        // Only k = 63 with a joined text of more than 64 units reaches index 64; it wraps to 0.
        const std::size_t columnByte = ((k + 1) % joinedLength) % folded.size();
        const std::size_t col = folded[columnByte] % kTabulaSide;
        const char cell = table[row * kTabulaSide + col];
        // A pool that was never built is all zeros: the password ends at the first empty cell.
        if (cell == '\0') break;
        password.push_back(cell);
    }
    SecureWipe(folded.data(), folded.size());
    return password;
}

}  // namespace tessaro
