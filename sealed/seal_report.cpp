#include "seal_report.h"

#include <memory>

#include "sealed_keyfile.h"
#include "secure_wipe.h"

namespace tessaro {

std::optional<Fingerprint> SealedKeyfileFingerprint(std::u16string_view password,
                                                    const std::filesystem::path& host) {
    auto pool = std::make_unique<Pool>();
    std::optional<Fingerprint> fingerprint;
    if (CryptSucceeded(MountSealedKeyfile(password, host, *pool)))
        fingerprint = KeyfileFingerprint(*pool);
    SecureWipe(pool.get(), sizeof *pool);
    return fingerprint;
}

std::string SealReport(std::string_view keyfile, std::string_view host,
                       const std::optional<Fingerprint>& fingerprint) {
    std::string text = "sealed '" + std::string(keyfile) + "' onto '" + std::string(host) + "'";
    if (!fingerprint) return text + " (it could not be mounted back to show its fingerprint)";
    return text + "; " + fingerprint->Line() + ", check it at every mount";
}

}  // namespace tessaro
