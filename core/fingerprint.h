// Fingerprints: a short, non-secret picture of the loaded pool or of the master password, to
// compare at a glance and to say aloud, so that a wrong keyfile, a wrong mount password or a typo
// shows before it makes a wrong password.
//
// Format, fixed because users learn their fingerprint; v = the first 4 digest bytes, big-endian:
//   keyfile (version 1):
//     digest = SHA-256("Tessaro Generator keyfile fingerprint v1" || 0x00 || tables), where tables
//     is the symbols table then the letters-and-digits table (2 x 11,025 bytes)
//   master password (version 2):
//     key    = SHA-256("Tessaro Generator master password fingerprint key v2" || 0x00 || tables)
//     digest = HMAC-SHA-256(key, the master password's Windows-1252 bytes, what the derivation
//              hashes)
//     Keyed by the loaded keyfile, so that a fingerprint seen on a screen or a screenshot is no
//     test for guesses at the password without the keyfile. Version 1 hashed the password alone.
//   symbols: three of kFingerprintSymbols, indices v>>28, (v>>24)&15, (v>>20)&15
//   code:    four of kFingerprintCodeAlphabet, indices (v>>15)&31, (v>>10)&31, (v>>5)&31, v&31
// Only these 32 bits of the digest are ever shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tabula_recta.h"

namespace tessaro {

// Each symbol has a name to say aloud, its colour and shape ("red star"), in the catalogue, in
// the order of kFingerprintSymbols.
struct FingerprintSymbol {
    const char* glyph;  // one character, UTF-8; none has an emoji form, so it takes its colour
    std::uint8_t red, green, blue;
};

inline constexpr std::size_t kFingerprintSymbolCount = 16;
extern const std::array<FingerprintSymbol, kFingerprintSymbolCount> kFingerprintSymbols;

// Crockford's base 32: the digits and the capitals without I, L, O and U, so that no two are
// easily mistaken for each other on screen or aloud.
inline constexpr char kFingerprintCodeAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(sizeof(kFingerprintCodeAlphabet) - 1 == 32);

inline constexpr char kKeyfileFingerprintDomain[] = "Tessaro Generator keyfile fingerprint v1";
inline constexpr char kMasterFingerprintKeyDomain[] =
    "Tessaro Generator master password fingerprint key v2";

enum class FingerprintKind { Keyfile, MasterPassword };

struct Fingerprint {
    FingerprintKind kind = FingerprintKind::Keyfile;
    std::array<std::uint8_t, 3> symbolIndex{};  // into kFingerprintSymbols
    std::string code;                           // "7K3Q"

    const FingerprintSymbol& Symbol(std::size_t k) const {
        return kFingerprintSymbols[symbolIndex[k]];
    }
    // The three glyphs with a space between: "★ ● ▲".
    std::string Glyphs() const;

    bool operator==(const Fingerprint&) const = default;
};

// The format over the first four digest bytes.
Fingerprint FingerprintFromBytes(FingerprintKind kind, std::span<const std::uint8_t, 4> bytes);

// Nothing for a pool that was never built.
std::optional<Fingerprint> KeyfileFingerprint(const Pool& pool);

// Under the keyfile whose pool is loaded. Nothing without a built pool (there is no key) and
// nothing for an empty master password (there is nothing to compare, and the derivation then uses
// none). Characters the code page replaces are fingerprinted as they are hashed, so "пароль" and
// "??????" show the same fingerprint, as they give the same passwords.
std::optional<Fingerprint> MasterPasswordFingerprint(const Pool& pool,
                                                     std::u16string_view masterPassword);

}  // namespace tessaro
