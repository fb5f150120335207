// Sealing a keyfile onto a host and mounting a sealed keyfile, each done once for every front end:
// the window's Encrypt and Mount dialogs and tessaro-cli run these steps in this order, and only
// show each step's outcome their own way (a box, a mark, a line on standard error).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fingerprint.h"
#include "keyfile.h"
#include "keyfile_warnings.h"
#include "seal_password.h"
#include "sealed_keyfile.h"
#include "tabula_recta.h"

namespace tessaro {

// What every front end does for the file work of a seal or a mount.
class FileWorkSteps {
public:
    virtual ~FileWorkSteps() = default;
    // Runs `work`, which blocks until the files are done; a window shows it is busy meanwhile.
    // Nothing that waits for the user may happen inside.
    virtual void Busy(const std::function<void()>& work) { work(); }
    // The work was refused or failed: `result` says why, `path` is the file it is about (the
    // keyfile, the host or the sealed file, as `result.file` names it).
    virtual void Failed(const CryptResult& result, const std::filesystem::path& path) = 0;
    // The keyfile is degenerate (`measured`): whether to use it anyway (see keyfile_consent.h).
    // Outside Busy. When the answer is no, Failed follows with the Degenerate result.
    virtual bool UseDegenerateKeyfile(const TableStrength&) { return false; }
};

class SealSteps : public FileWorkSteps {
public:
    // What the user should know about the keyfile that was sealed (weak, public), each a sentence
    // or a few, in order. Not called when there is nothing to say.
    virtual void Warn(const std::vector<KeyfileWarning>& warnings) = 0;
    // The seal is on the host; `fingerprint` is what a mount of the host shows (nothing when the
    // read-back found no sealed keyfile there).
    virtual void Sealed(const std::filesystem::path& keyfile, const std::filesystem::path& host,
                        const std::optional<Fingerprint>& fingerprint) = 0;
};

class MountSteps : public FileWorkSteps {
public:
    // No sealed keyfile at the end of `source` opens with the password, and the whole file was
    // read as a standalone sealed keyfile instead: a layout no program writes any more, so this
    // almost always means a wrong password or the wrong file. True lets the pool be rebuilt from
    // it (the fallback warning then comes with Mounted); false leaves the pool as it was and the
    // mount ends with CryptStatus::StandaloneDeclined, without a call to Failed.
    virtual bool AcceptStandalone(const std::filesystem::path& source) = 0;
    // The pool was rebuilt from `origin`; `warnings` are KeyfileWarnings for it (a fallback to the
    // standalone reading first), empty when there is nothing to say.
    virtual void Mounted(const PoolOrigin& origin, const std::vector<KeyfileWarning>& warnings) = 0;
};

// What a front end does when a plain keyfile is loaded into the pool.
class LoadSteps {
public:
    virtual ~LoadSteps() = default;
    // As FileWorkSteps::Busy.
    virtual void Busy(const std::function<void()>& work) { work(); }
    // As FileWorkSteps::UseDegenerateKeyfile.
    virtual bool UseDegenerateKeyfile(const TableStrength&) { return false; }
    // The keyfile at `path` was refused; the pool is as it was.
    virtual void LoadFailed(const KeyfileResult& result, const std::filesystem::path& path) = 0;
    // The pool was built from `origin`; `warnings` are KeyfileWarnings for it.
    virtual void Loaded(const PoolOrigin& origin, const std::vector<KeyfileWarning>& warnings) = 0;
};

// What stops a seal or a mount before any file is touched: at most one problem, the first found.
struct CryptRequestCheck {
    SealPasswordStatus password = SealPasswordStatus::Accepted;
    bool noInputFile = false;  // the path field is empty

    bool Ready() const { return password == SealPasswordStatus::Accepted && !noInputFile; }
};

// The password alone, for a seal (`sealing`; typed twice when `retype` is given, else given once,
// from a pipe: the code-page rule holds either way) or a mount (the length rule only, so that
// files sealed before that rule keep opening).
SealPasswordStatus CheckRequestPassword(bool sealing, std::u16string_view password,
                                        std::optional<std::u16string_view> retype = {});

// A seal, before the host is asked for: the password typed twice (`retype`; nothing when it was
// given once, from a pipe), then an empty keyfile path.
CryptRequestCheck CheckSealRequest(std::u16string_view password,
                                   std::optional<std::u16string_view> retype,
                                   std::u16string_view keyfile);
// A mount: an empty path first (the file is usually filled in already), then the length rule.
CryptRequestCheck CheckMountRequest(std::u16string_view password, std::u16string_view source);

// What can be refused before the password is asked for (CheckSealFiles): a keyfile that cannot
// be sealed, a host that is the keyfile itself. Said through `steps.Failed`; true when both pass.
bool SealFilesAcceptable(SealSteps& steps, const std::filesystem::path& keyfile,
                         const std::filesystem::path& host);

// What can be refused before the mount password is asked for (CheckMountFile): a file that
// cannot be mounted. Said through `steps.Failed`; true when it passes.
bool MountFileAcceptable(MountSteps& steps, const std::filesystem::path& source);

// Seals `keyfile` onto `host` (CryptKeyfile), then warns about the keyfile, reads the fingerprint
// back from the host and reports it. A failure is said through `steps.Failed` and nothing follows
// it.
CryptResult SealWithReport(SealSteps& steps, std::u16string_view password,
                           const std::filesystem::path& keyfile, const std::filesystem::path& host);

// Loads the plain keyfile `keyfile` into `pool` (LoadKeyfile), then says what is weak about it. A
// refused file leaves `pool` as it was and is said through `steps.LoadFailed`.
KeyfileResult LoadWithWarnings(LoadSteps& steps, const std::filesystem::path& keyfile, Pool& pool);

// Mounts `source` into `pool` (CryptKeyfile), then says what the pool came from and what is weak
// about it. A refused file leaves `pool` as it was and is said through `steps.Failed`; a reading
// of the whole file is used only once `steps.AcceptStandalone` allows it.
CryptResult MountWithWarnings(MountSteps& steps, std::u16string_view password,
                              const std::filesystem::path& source, Pool& pool);

}  // namespace tessaro
