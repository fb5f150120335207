// How varied the tables a keyfile gives are, and whether the keyfile is a file other people have:
// warnings only, so that a degenerate or public keyfile is named before it makes weak passwords.
#pragma once

#include <filesystem>

#include "tabula_recta.h"

namespace tessaro {

// Ordinary files of our own (photos, compressed archives, large programs, most text) measure 6.3 to
// 6.52 bits per cell of the symbols table; 6.52 is the most its alphabet gives (its ten digits are
// there twice). Degenerate files (zeros, a sparse file, one repeated byte or short pattern, one
// line of text over and over) measure below 4; files with large stretches of one byte (mostly
// empty disk images, small programs padded with zeros, a file half random and half zeros) between.
inline constexpr double kWeakKeyfileBelowBits = 4.0;
// Below 2.5 bits a cell carries about as much as a choice among five or six characters, and the
// passwords come out as one character over and over or a short pattern ("MMMMMMMMMMMMMMM" from
// zeros, "Y~:~YY~_YYYY~~_" from a 4-byte pattern at 2.00 bits, "    X   Y      " from a file of
// 5 % random bytes and zeros at 2.20). Such a keyfile is refused, not warned about. Every
// degenerate file measured lies below 1.6 bits, the least varied other one (text of only "0" and
// "1") at 3.13.
inline constexpr double kDegenerateKeyfileBelowBits = 2.5;
inline constexpr double kFairKeyfileBelowBits = 6.0;

enum class KeyfileStrengthLevel { Weak, Fair, Good };

struct TableStrength {
    double bitsPerCell = 0;  // Shannon entropy of the characters in the table's 11,025 cells
    int distinct = 0;        // different characters in the table
};

struct KeyfileStrength {
    TableStrength symbols;
    TableStrength alnum;
    KeyfileStrengthLevel level = KeyfileStrengthLevel::Weak;  // from the symbols table
};

// Measures a built pool (a histogram of each table). A pool never built holds only zero cells
// and measures Weak.
KeyfileStrength MeasureKeyfileStrength(const Pool& pool);

// Whether the pool's symbols table is so uniform that its passwords would be a repeated character
// or a short pattern: such a keyfile is refused for deriving and sealing.
bool IsDegenerateKeyfile(const Pool& pool);

// Whether the keyfile's real path (symlinks followed) lies under the operating system's own
// folders (/usr, /bin, /lib*, /etc, /opt, ...; on Windows its own folder and Program Files): a
// file that came with the system, which everyone with the same system has. A path that cannot be
// resolved is judged as written.
bool IsPublicKeyfile(const std::filesystem::path& keyfile);

}  // namespace tessaro
