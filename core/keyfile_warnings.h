// The warnings about a pool that was just built, for the window's mark and tessaro-cli's standard
// error alike: worked out once, here, from the pool and how it was loaded.
#pragma once

#include <filesystem>
#include <vector>

#include "tabula_recta.h"

namespace tessaro {

// How a pool was loaded.
enum class PoolLoad {
    Keyfile,          // read from a plain keyfile
    MountedAppended,  // mounted from the sealed keyfile at the end of a file
    // Mounted from the last complete sealed keyfile before the end of a file, whose end holds one
    // that does not open with the password (a seal cut off part-way, or one with another password).
    MountedEarlier,
    // Mounted from a file with no sealed keyfile at its end for this password: the whole file was
    // read as one sealed keyfile.
    MountedStandalone,
};

struct PoolOrigin {
    PoolLoad load = PoolLoad::Keyfile;
    // The file the pool was loaded or mounted from.
    std::filesystem::path path;
};

enum class KeyfileWarning {
    MountFallback,   // no sealed keyfile at the end for this password: the whole file was read
    MountedEarlier,  // the end held no sealed keyfile for this password, an earlier one was used
    Degenerate,      // below kDegenerateKeyfileBelowBits: in the pool only because the user said so
    Weak,            // KeyfileStrengthLevel::Weak, not degenerate
    Fair,            // KeyfileStrengthLevel::Fair
    Public,          // the keyfile came with the system (IsPublicKeyfile)
};

// The warnings about a pool, in the order they are shown; none for a good keyfile of the
// user's own. A mount that fell back to the standalone reading or to an earlier seal is said first;
// a weak or fair pool is said however it was loaded; a public keyfile only for a plain keyfile,
// because the host a sealed keyfile is appended to says nothing about the keyfile sealed in it.
std::vector<KeyfileWarning> KeyfileWarnings(const Pool& pool, const PoolOrigin& origin);

}  // namespace tessaro
