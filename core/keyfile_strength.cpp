/*
 * Counts how often each character fills the cells of a pool's tables and turns the counts into
 * Shannon entropy. The level and the degenerate verdict both rest on the symbols table alone; the
 * alnum figures are only passed along. Separately, a keyfile's path is resolved and compared with
 * the system's folders. No state is kept between calls, and the pool is only read.
 */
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
    // Without the cast, a byte above 0x7F would become a negative index where char is signed.
    for (char cell : table) ++counts[static_cast<unsigned char>(cell)];
    TableStrength strength;
    std::uint32_t most = 0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        const std::uint32_t count = counts[c];
        // An absent character must be skipped: log2(0) is minus infinity, and zero times that
        // would turn the sum into NaN.
        if (count == 0) continue;
        ++strength.distinct;
        if (count > most) {
            most = count;
            strength.commonest = static_cast<char>(c);
        }
        const double p = static_cast<double>(count) / kTabulaCells;
        // Four equally common characters have p = 0.25 and add 0.5 each, 2 bits in all.
        strength.bitsPerCell -= p * std::log2(p);
    }
    strength.commonestShare = static_cast<double>(most) / kTabulaCells;
    // The counts say how often each character stands in the secret tables.
    SecureWipe(counts.data(), sizeof counts);
    return strength;
}

// Whether `path` is `folder` or lies under it, comparing whole components ("/usrx" is not "/usr")
// as the system compares names.
bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        // The end test comes first, so a path shorter than the folder is refused before p is
        // dereferenced.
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

bool IsPublicKeyfile(const std::filesystem::path& keyfile) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(keyfile, ec);
    // With no file system to resolve "..", the normal form removes it from the text, so
    // "/usr/../home/k" is not taken for a file under /usr.
    if (ec || real.is_relative()) real = std::filesystem::absolute(keyfile, ec).lexically_normal();
    for (const std::filesystem::path& folder : SystemFolders()) {
        if (IsUnder(real, folder)) return true;
    }
    return false;
}

}  // namespace tessaro
