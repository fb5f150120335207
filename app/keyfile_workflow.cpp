#include "keyfile_workflow.h"

#include "seal_report.h"

namespace tessaro {

CryptRequestCheck CheckSealRequest(std::u16string_view password,
                                   std::optional<std::u16string_view> retype,
                                   std::u16string_view keyfile) {
    CryptRequestCheck check;
    check.password = retype ? CheckSealPassword(password, *retype) : CheckNewSealPassword(password);
    if (check.Ready()) check.noInputFile = keyfile.empty();
    return check;
}

CryptRequestCheck CheckMountRequest(std::u16string_view password, std::u16string_view source) {
    CryptRequestCheck check;
    check.noInputFile = source.empty();
    if (check.Ready()) check.password = CheckSealPassword(password);
    return check;
}

CryptResult SealWithReport(SealSteps& steps, std::u16string_view password,
                           const std::filesystem::path& keyfile,
                           const std::filesystem::path& host) {
    const SecretPool tables;  // the keyfile's, for its warnings; wiped when the seal is done
    CryptResult sealed;
    steps.Busy([&] { sealed = CryptKeyfile(CryptMode::Seal, password, keyfile, host, *tables); });
    if (!CryptSucceeded(sealed)) {
        steps.Failed(sealed, sealed.file == FileRole::Host ? host : keyfile);
        return sealed;
    }
    std::vector<std::string> warnings = KeyfileWarnings(*tables, {PoolLoad::Keyfile, keyfile});
    // Allowed, but loading the file plainly no longer gives the passwords it gave.
    if (sealed == CryptStatus::SealedOntoItself) warnings.emplace_back(SealedOntoItselfMessage());
    if (!warnings.empty()) steps.Warn(warnings);
    // The one moment to write the fingerprint down, as a mount of the host will show it.
    std::optional<Fingerprint> fingerprint;
    steps.Busy([&] { fingerprint = SealedKeyfileFingerprint(password, host); });
    steps.Sealed(keyfile, host, fingerprint);
    return sealed;
}

CryptResult MountWithWarnings(MountSteps& steps, std::u16string_view password,
                              const std::filesystem::path& source, Pool& pool) {
    CryptResult mounted;
    steps.Busy([&] { mounted = CryptKeyfile(CryptMode::Mount, password, source, {}, pool); });
    if (!CryptSucceeded(mounted)) {
        steps.Failed(mounted, source);
        return mounted;
    }
    const PoolOrigin origin{MountedPoolLoad(mounted.status), source};
    steps.Mounted(origin, KeyfileWarnings(pool, origin));
    return mounted;
}

}  // namespace tessaro
