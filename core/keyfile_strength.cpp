#include "keyfile_strength.h"

#include <array>
#include <cmath>
#include <span>
#include <system_error>

#include "secure_wipe.h"
#include "system_folders.h"

namespace tessaro {

namespace {

TableStrength MeasureTable(std::span<const char, kTabulaCells> table) {
    std::array<std::uint32_t, 256> counts{};
    for (char cell : table) ++counts[static_cast<unsigned char>(cell)];
    TableStrength strength;
    for (std::uint32_t count : counts) {
        if (count == 0) continue;
        ++strength.distinct;
        const double p = static_cast<double>(count) / kTabulaCells;
        strength.bitsPerCell -= p * std::log2(p);
    }
    // The counts say how often each character stands in the secret tables.
    SecureWipe(counts.data(), sizeof counts);
    return strength;
}

// Whether `path` is `folder` or lies under it, comparing whole components ("/usrx" is not "/usr")
// as the system compares names.
bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (p == path.end() || !SameFolderName(*p, *f)) return false;
    }
    return true;
}

}  // namespace

KeyfileStrength MeasureKeyfileStrength(const Pool& pool) {
    KeyfileStrength strength;
    strength.symbols = MeasureTable(pool.symbols);
    strength.alnum = MeasureTable(pool.alnum);
    if (strength.symbols.bitsPerCell < kWeakKeyfileBelowBits) {
        strength.level = KeyfileStrengthLevel::Weak;
    } else if (strength.symbols.bitsPerCell < kFairKeyfileBelowBits) {
        strength.level = KeyfileStrengthLevel::Fair;
    } else {
        strength.level = KeyfileStrengthLevel::Good;
    }
    return strength;
}

bool IsDegenerateKeyfile(const Pool& pool) {
    return MeasureTable(pool.symbols).bitsPerCell < kDegenerateKeyfileBelowBits;
}

const char* DegenerateKeyfileMessage() {
    return "This file cannot be used as a keyfile: it is almost all the same bytes (zeros, an "
           "empty or sparse file, a short repeated pattern), so every password it makes would be "
           "one character repeated or a short pattern. Choose a file of your own with varied "
           "content instead, such as a photo you took or a compressed archive of your own files.";
}

const char* KeyfileStrengthMessage(KeyfileStrengthLevel level) {
    switch (level) {
        case KeyfileStrengthLevel::Weak:
            return "Weak keyfile: this file is mostly the same bytes over and over (zeros, an "
                   "empty or sparse file, a repeated pattern), so its tables hold only a few "
                   "different characters and the passwords it makes are easy to guess. Choose a "
                   "file of your own with varied content instead, such as a photo you took or a "
                   "compressed archive of your own files.";
        case KeyfileStrengthLevel::Fair:
            return "Fair keyfile: large parts of this file repeat the same bytes, so its tables "
                   "are less varied than those of an ordinary photo or archive and some password "
                   "characters are easier to guess. A photo you took or a compressed archive of "
                   "your own files makes a stronger keyfile.";
        case KeyfileStrengthLevel::Good:
            return "";
    }
    return "";
}

bool IsPublicKeyfile(const std::filesystem::path& keyfile) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(keyfile, ec);
    if (ec || real.is_relative()) real = std::filesystem::absolute(keyfile, ec).lexically_normal();
    for (const std::filesystem::path& folder : SystemFolders()) {
        if (IsUnder(real, folder)) return true;
    }
    return false;
}

const char* PublicKeyfileMessage() {
    return "Public keyfile: this file came with the operating system or its programs, so everyone "
           "with the same system has the very same file and can build the same tables. Choose a "
           "file of your own instead, such as a photo you took or a compressed archive of your own "
           "files.";
}

}  // namespace tessaro
