#include "keyfile_warnings.h"

#include "keyfile_strength.h"

namespace tessaro {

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
            // The warning that the mount fell back to reading the whole file as one sealed
            // keyfile (a wrong password, or a file changed after sealing) belongs here.
            break;
    }
    return warnings;
}

}  // namespace tessaro
