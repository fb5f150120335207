/*
 * Runs the load, seal and mount of a keyfile as fixed sequences that report through the caller's
 * steps object. Each goes through WithKeyfileConsent: the file work runs inside Busy, the question
 * about a degenerate keyfile is asked between two such runs. A failed result is reported once,
 * ends the sequence and is also returned. The request checks are separate and meant to come first.
 */
#include "keyfile_workflow.h"

#include "keyfile_consent.h"
#include "seal_report.h"

namespace tessaro {

namespace {

// The file a seal's result is about.
const std::filesystem::path& AboutPath(const CryptResult& result,
                                       const std::filesystem::path& keyfile,
                                       const std::filesystem::path& host) {
    // A role other than Host, SealedFile included, falls back to the keyfile's path.
    return result.file == FileRole::Host ? host : keyfile;
}

}  // namespace

SealPasswordStatus CheckRequestPassword(bool sealing, std::u16string_view password,
                                        std::optional<std::u16string_view> retype) {
    // A mount ignores `retype`. For a seal, an absent `retype` differs from an empty one: the
    // empty one still goes to the two-argument check.
    if (!sealing) return CheckSealPassword(password);
    return retype ? CheckSealPassword(password, *retype) : CheckNewSealPassword(password);
}

CryptRequestCheck CheckSealRequest(std::u16string_view password,
                                   std::optional<std::u16string_view> retype,
                                   std::u16string_view keyfile) {
    CryptRequestCheck check;
    check.password = CheckRequestPassword(true, password, retype);
    // Ready() speaks for the password alone here, as noInputFile is still false. A rejected
    // password therefore leaves the path unchecked.
    if (check.Ready()) check.noInputFile = keyfile.empty();
    return check;
}

CryptRequestCheck CheckMountRequest(std::u16string_view password, std::u16string_view source) {
    CryptRequestCheck check;
    check.noInputFile = source.empty();
    // The reverse order of a seal: `password` still holds its default Accepted, so Ready() speaks
    // for the path alone. With an empty path and a bad password, a mount reports the path and a
    // seal the password.
    if (check.Ready()) check.password = CheckRequestPassword(false, password);
    return check;
}

bool SealFilesAcceptable(SealSteps& steps, const std::filesystem::path& keyfile,
                         const std::filesystem::path& host) {
    const std::optional<CryptResult> refused = CheckSealFiles(keyfile, host);
    if (!refused) return true;
    steps.Failed(*refused, AboutPath(*refused, keyfile, host));
    return false;
}

bool MountFileAcceptable(MountSteps& steps, const std::filesystem::path& source) {
    const std::optional<CryptResult> refused = CheckMountFile(source);
    if (!refused) return true;
    steps.Failed(*refused, source);
    return false;
}

CryptResult SealWithReport(SealSteps& steps, std::u16string_view password,
                           const std::filesystem::path& keyfile,
                           const std::filesystem::path& host) {
    const SecretPool tables;  // the keyfile's, for its warnings; wiped when the seal is done
    const CryptResult sealed = WithKeyfileConsent(
        [&](KeyfileConsent consent) {
            CryptResult result;
            // Busy returns nothing, so the result comes out by reference. An override must have
            // finished the work before it returns, or a default result would be passed on.
            steps.Busy([&] {
                result = CryptKeyfile(CryptMode::Seal, password, keyfile, host, *tables, consent);
            });
            return result;
        },
        [&](const TableStrength& measured) { return steps.UseDegenerateKeyfile(measured); });
    if (!CryptSucceeded(sealed)) {
        steps.Failed(sealed, AboutPath(sealed, keyfile, host));
        return sealed;
    }
    // The warnings are worked out from the tables the seal filled, so this has to follow the
    // success test.
    const std::vector<KeyfileWarning> warnings =
        KeyfileWarnings(*tables, {PoolLoad::Keyfile, keyfile});
    if (!warnings.empty()) steps.Warn(warnings);
    // The one moment to write the fingerprint down, as a mount of the host will show it.
    std::optional<Fingerprint> fingerprint;
    // Read from the host rather than worked out from `tables`, so it reflects what was written. An
    // empty fingerprint does not undo the seal: Sealed is still called and the success returned.
    steps.Busy([&] { fingerprint = SealedKeyfileFingerprint(password, host); });
    steps.Sealed(keyfile, host, fingerprint);
    return sealed;
}

CryptResult MountWithWarnings(MountSteps& steps, std::u16string_view password,
                              const std::filesystem::path& source, Pool& pool) {
    // Mounted aside first: a standalone reading the user declines must leave the pool as it was.
    const SecretPool mountedPool;
    const CryptResult mounted = WithKeyfileConsent(
        [&](KeyfileConsent consent) {
            CryptResult result;
            steps.Busy([&] {
                result =
                    CryptKeyfile(CryptMode::Mount, password, source, {}, *mountedPool, consent);
            });
            return result;
        },
        [&](const TableStrength& measured) { return steps.UseDegenerateKeyfile(measured); });
    if (!CryptSucceeded(mounted)) {
        steps.Failed(mounted, source);
        return mounted;
    }
    // The user is asked only about a standalone reading. Declining returns before `pool` is
    // assigned and without Failed, so the caller learns of it from the returned status alone.
    if (mounted == CryptStatus::MountedStandalone && !steps.AcceptStandalone(source))
        return {CryptStatus::StandaloneDeclined, FileRole::SealedFile};
    // The first write to the caller's pool; each earlier return leaves it untouched. The warnings
    // below read the new content, so they must come after it.
    pool = *mountedPool;
    const PoolOrigin origin{MountedPoolLoad(mounted.status), source};
    steps.Mounted(origin, KeyfileWarnings(pool, origin));
    return mounted;
}

KeyfileResult LoadWithWarnings(LoadSteps& steps, const std::filesystem::path& keyfile, Pool& pool) {
    const KeyfileResult loaded = WithKeyfileConsent(
        [&](KeyfileConsent consent) {
            KeyfileResult result;
            // Unlike a mount, this works on the caller's pool directly and relies on LoadKeyfile
            // leaving it alone when it refuses a file, also when the first attempt stops at a
            // degenerate one.
            steps.Busy([&] { result = LoadKeyfile(keyfile, pool, consent); });
            return result;
        },
        [&](const TableStrength& measured) { return steps.UseDegenerateKeyfile(measured); });
    if (loaded != KeyfileStatus::Loaded) {
        steps.LoadFailed(loaded, keyfile);
        return loaded;
    }
    const PoolOrigin origin{PoolLoad::Keyfile, keyfile};
    steps.Loaded(origin, KeyfileWarnings(pool, origin));
    return loaded;
}

}  // namespace tessaro
