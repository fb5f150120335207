#include "keyfile_warnings.h"

#include "keyfile_strength.h"

namespace tessaro {

const char* MountFallbackMessage() {
    return "No sealed keyfile was found at the end of this file with this password, so the whole "
           "file was read as a standalone sealed keyfile. Unless it is one, this usually means a "
           "wrong password, or a file that was changed after sealing: the passwords will be "
           "wrong.";
}

std::vector<std::string> KeyfileWarnings(const Pool& pool, const PoolOrigin& origin) {
    std::vector<std::string> warnings;
    if (!pool.ready) return warnings;
    const KeyfileStrengthLevel level = MeasureKeyfileStrength(pool).level;
    if (level != KeyfileStrengthLevel::Good) warnings.emplace_back(KeyfileStrengthMessage(level));
    switch (origin.load) {
        case PoolLoad::Keyfile:
            if (IsPublicKeyfile(origin.path)) warnings.emplace_back(PublicKeyfileMessage());
            break;
        case PoolLoad::MountedAppended:
            break;
        case PoolLoad::MountedStandalone:
            // The pool is still built (standalone sealed files must keep working), but it may
            // well be built from garbage, and only the user can tell which.
            warnings.insert(warnings.begin(), MountFallbackMessage());
            break;
    }
    return warnings;
}

}  // namespace tessaro
