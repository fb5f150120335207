#include "keyfile_warnings.h"

#include "keyfile_strength.h"

namespace tessaro {

std::vector<KeyfileWarning> KeyfileWarnings(const Pool& pool, const PoolOrigin& origin) {
    std::vector<KeyfileWarning> warnings;
    if (!pool.ready) return warnings;
    const KeyfileStrength strength = MeasureKeyfileStrength(pool);
    const KeyfileStrengthLevel level = strength.level;
    if (strength.symbols.bitsPerCell < kDegenerateKeyfileBelowBits) {
        warnings.push_back(KeyfileWarning::Degenerate);
    } else if (level == KeyfileStrengthLevel::Weak) {
        warnings.push_back(KeyfileWarning::Weak);
    }
    if (level == KeyfileStrengthLevel::Fair) warnings.push_back(KeyfileWarning::Fair);
    switch (origin.load) {
        case PoolLoad::Keyfile:
            if (IsPublicKeyfile(origin.path)) warnings.push_back(KeyfileWarning::Public);
            break;
        case PoolLoad::MountedAppended:
            break;
        case PoolLoad::MountedEarlier:
            warnings.insert(warnings.begin(), KeyfileWarning::MountedEarlier);
            break;
        case PoolLoad::MountedStandalone:
            // The pool is still built (standalone sealed files must keep working), but it may
            // well be built from garbage, and only the user can tell which.
            warnings.insert(warnings.begin(), KeyfileWarning::MountFallback);
            break;
    }
    return warnings;
}

}  // namespace tessaro
