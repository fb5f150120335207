// Deriving a site password from the pool and the three texts the user typed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input_limits.h"
#include "tabula_recta.h"

namespace tessaro {

// Folds the 128 lowercase hex characters of a SHA-512 digest pairwise into 64 bytes:
// (a mod b + b div a + a*b + b + a) mod 256 over the character codes a, b.
std::array<uint8_t, 64> FoldHexDigest(std::string_view hex128);

struct DerivationInput {
    std::u16string_view siteName;
    std::u16string_view masterPassword;
    std::u16string_view username;
    int length = kDefaultPasswordLength;  // 6 .. 64
    bool symbols = true;
};

// The password for these inputs, or nothing when site name, master password and username are all
// empty (the caller then keeps what it showed before). A pool that was never built holds only
// zero cells, which gives an empty password. Character k is cell (fold[k] % 105,
// fold[(k + 1) % L] % 105) where L is the joined text's length in UTF-16 units; past the 64
// folded bytes (k = 63 with L > 64) the column wraps to folded byte 0.
std::optional<std::string> GeneratePassword(const Pool& pool, const DerivationInput& input);

}  // namespace tessaro
