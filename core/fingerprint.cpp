#include "fingerprint.h"

#include "ansi_text.h"
#include "secure_wipe.h"
#include "sha2.h"

namespace tessaro {

// Eight colours that stay apart on light and dark backgrounds, each on two shapes that look
// nothing alike. Every glyph is in DejaVu Sans and none is an emoji, so fonts draw it as text in
// the colour given.
// Eight colours, each for two shapes. They are told apart by lightness as much as by hue, so that
// they stay apart for eyes without red or green cones too, once made readable on a light or a dark
// field (tests/app/fingerprint_palette_test.cpp measures it). The shapes and the code carry the
// identity; the colours only help.
const std::array<FingerprintSymbol, kFingerprintSymbolCount> kFingerprintSymbols = {{
    {"\u2605", 157, 39, 21},    // ★ U+2605
    {"\u25CF", 210, 63, 0},     // ● U+25CF
    {"\u25B2", 223, 219, 76},   // ▲ U+25B2
    {"\u25A0", 51, 154, 79},    // ■ U+25A0
    {"\u25C6", 51, 118, 255},   // ◆ U+25C6
    {"\u263E", 100, 39, 114},   // ☾ U+263E
    {"\u273F", 235, 173, 219},  // ✿ U+273F
    {"\u2302", 96, 69, 57},     // ⌂ U+2302
    {"\u266A", 157, 39, 21},    // ♪ U+266A
    {"\u2691", 210, 63, 0},     // ⚑ U+2691
    {"\u263C", 223, 219, 76},   // ☼ U+263C
    {"\u271A", 51, 154, 79},    // ✚ U+271A
    {"\u265B", 51, 118, 255},   // ♛ U+265B
    {"\u265E", 100, 39, 114},   // ♞ U+265E
    {"\u270E", 235, 173, 219},  // ✎ U+270E
    {"\u279C", 96, 69, 57},     // ➜ U+279C
}};

namespace {

std::span<const std::uint8_t> AsBytes(const char* data, std::size_t size) {
    return {reinterpret_cast<const std::uint8_t*>(data), size};
}

// SHA-256(domain || 0x00 || symbols table || letters-and-digits table). The zero after the domain
// keeps it apart from the tables, whatever they start with.
std::array<std::uint8_t, 32> PoolDigest(std::string_view domain, const Pool& pool) {
    Sha2Context ctx;
    // 256 is a size Sha2Start always takes.
    [[maybe_unused]] const int started = Sha2Start(256, ctx);
    const std::uint8_t separator = 0;
    Sha2Update(ctx, AsBytes(domain.data(), domain.size()));
    Sha2Update(ctx, std::span(&separator, 1));
    Sha2Update(ctx, AsBytes(pool.symbols.data(), pool.symbols.size()));
    Sha2Update(ctx, AsBytes(pool.alnum.data(), pool.alnum.size()));
    std::array<std::uint8_t, 32> digest;
    Sha2Finish(ctx, digest.data());
    return digest;
}

// The fingerprint shows the first four bytes of `digest`, which is wiped.
Fingerprint FromDigest(FingerprintKind kind, std::array<std::uint8_t, 32>& digest) {
    const Fingerprint result = FingerprintFromBytes(kind, std::span(digest).first<4>());
    SecureWipe(digest.data(), digest.size());
    return result;
}

}  // namespace

std::string Fingerprint::Glyphs() const {
    return std::string(Symbol(0).glyph) + ' ' + Symbol(1).glyph + ' ' + Symbol(2).glyph;
}

Fingerprint FingerprintFromBytes(FingerprintKind kind, std::span<const std::uint8_t, 4> bytes) {
    const std::uint32_t v = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                            (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    Fingerprint f;
    f.kind = kind;
    for (std::size_t k = 0; k < 3; ++k)
        f.symbolIndex[k] = static_cast<std::uint8_t>((v >> (28 - 4 * k)) & 15);
    for (std::size_t k = 0; k < 4; ++k)
        f.code.push_back(kFingerprintCodeAlphabet[(v >> (15 - 5 * k)) & 31]);
    return f;
}

std::optional<Fingerprint> KeyfileFingerprint(const Pool& pool) {
    if (!pool.ready) return std::nullopt;
    std::array<std::uint8_t, 32> digest = PoolDigest(kKeyfileFingerprintDomain, pool);
    return FromDigest(FingerprintKind::Keyfile, digest);
}

std::optional<Fingerprint> MasterPasswordFingerprint(const Pool& pool,
                                                     std::u16string_view masterPassword) {
    if (!pool.ready || masterPassword.empty()) return std::nullopt;
    std::array<std::uint8_t, 32> key = PoolDigest(kMasterFingerprintKeyDomain, pool);
    const SecretString narrow = KeepSecret(NarrowToAnsi(masterPassword));
    std::array<std::uint8_t, 32> digest;
    HmacSha256(key, AsBytes(narrow.view().data(), narrow.size()), digest.data());
    SecureWipe(key.data(), key.size());
    return FromDigest(FingerprintKind::MasterPassword, digest);
}

}  // namespace tessaro
