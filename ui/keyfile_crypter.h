// What the Encrypt and Mount dialogs ask of the window that owns them: the seal or mount itself
// and, after a mount, the password derived from the new pool. The main window provides it; the
// dialogs know nothing else of it, so they can be driven on their own.
#pragma once

#include <QString>

#include "sealed_keyfile.h"

class QWidget;

namespace tessaro {

class Shell;

class KeyfileCrypter {
public:
    virtual ~KeyfileCrypter() = default;

    // Seal: appends `source`, sealed under `password`, to `destination`. Mount: rebuilds the pool
    // from `source` (`destination` unused). Failures are reported to the user here.
    virtual void CryptKeyfile(CryptMode mode, const QString& password, const QString& source,
                              const QString& destination) = 0;
    // Mounts `path` and shows the password derived from the pool afterwards, or the prompt when
    // there still is no pool.
    virtual void MountKeyfile(QString path, QString password) = 0;
};

// The engine's seal or mount under a busy cursor. A failure is shown once the work is over, with
// the caption "Error", owned by `owner` (the window the work runs for).
CryptStatus RunCryptKeyfile(Shell& shell, QWidget& owner, CryptMode mode, const QString& password,
                            const QString& source, const QString& destination, Pool& pool);

}  // namespace tessaro
