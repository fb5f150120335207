// How varied the tables a keyfile gives are, and whether the keyfile is a file other people have:
// warnings only, so that a degenerate or public keyfile is named before it makes weak passwords.
#pragma once

#include <filesystem>

#include "tabula_recta.h"

namespace tessaro {

// Ordinary files of our own (photos, compressed archives, large programs, most text) measure 6.3 to
// 6.52 bits per cell of the symbols table; 6.52 is the most its alphabet gives (its ten digits are
// there twice). Below 4 bits a keyfile is weak: zeros, a sparse file, one repeated byte or short
// pattern, one line of text over and over, but also files people do choose (a clean scanned page
// as an uncompressed TIFF, a recording ending in digital silence, a screenshot saved as BMP, a
// disk image). Files with large stretches of one byte (mostly empty disk images, small programs
// padded with zeros, a file half random and half zeros) lie between 4 and 6.
inline constexpr double kWeakKeyfileBelowBits = 4.0;
// Below 2.5 bits a cell carries about as much as a choice among five or six characters, and the
// passwords lean hard on a few characters ("MMMMMMMMMMMMMMM" from zeros, "Y~:~YY~_YYYY~~_" from a
// 4-byte pattern at 2.00 bits). Such a keyfile is degenerate: it is used only with the user's
// consent (the window asks, tessaro-cli needs --accept-weak-keyfile), never refused outright,
// because any file of the minimum size is a keyfile and people have used such files.
inline constexpr double kDegenerateKeyfileBelowBits = 2.5;
inline constexpr double kFairKeyfileBelowBits = 6.0;

enum class KeyfileStrengthLevel { Weak, Fair, Good };

struct TableStrength {
    double bitsPerCell = 0;     // Shannon entropy of the characters in the table's 11,025 cells
    int distinct = 0;           // different characters in the table
    char commonest = 0;         // the character in most cells (the first of them in byte order)
    double commonestShare = 0;  // the share of the cells it is in, 0 to 1
};

struct KeyfileStrength {
    TableStrength symbols;
    TableStrength alnum;
    KeyfileStrengthLevel level = KeyfileStrengthLevel::Weak;  // from the symbols table
};

// Measures a built pool (a histogram of each table). A pool never built holds only zero cells
// and measures Weak.
KeyfileStrength MeasureKeyfileStrength(const Pool& pool);

// Whether the pool's symbols table measures below kDegenerateKeyfileBelowBits.
bool IsDegenerateKeyfile(const Pool& pool);

// Whether the keyfile's real path (symlinks followed) lies under the operating system's own
// folders (/usr, /bin, /lib*, /etc, /opt, ...; on Windows its own folder and Program Files): a
// file that came with the system, which everyone with the same system has. A path that cannot be
// resolved is judged as written.
bool IsPublicKeyfile(const std::filesystem::path& keyfile);

}  // namespace tessaro
