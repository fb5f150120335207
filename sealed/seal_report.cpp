#include "seal_report.h"

#include "sealed_keyfile.h"
#include "tabula_recta.h"

namespace tessaro {

std::optional<Fingerprint> SealedKeyfileFingerprint(std::u16string_view password,
                                                    const std::filesystem::path& host) {
    const SecretPool pool;
    // Only the trailer at the end counts: a mount that fell back to reading the whole file as
    // one sealed keyfile read something else, and its fingerprint is not the one to write down.
    if (MountSealedKeyfile(password, host, *pool).status != CryptStatus::MountedAppended)
        return std::nullopt;
    return KeyfileFingerprint(*pool);
}

}  // namespace tessaro
