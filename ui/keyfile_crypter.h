// What the Encrypt and Mount dialogs ask of the window that owns them: the seal, and the mount
// with the password derived from the new pool afterwards. The main window provides it; the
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

    // Appends `source`, sealed under `password`, to `destination`. A failure has been shown to
    // the user when this returns.
    virtual CryptStatus Seal(const QString& password, const QString& source,
                             const QString& destination) = 0;
    // Rebuilds the pool from the sealed keyfile `source` and shows the password derived from the
    // pool afterwards, or the prompt when there still is no pool. A failure has been shown.
    virtual CryptStatus Mount(const QString& password, const QString& source) = 0;
};

// The engine's seal and mount under a busy cursor. A failure is shown once the work is over,
// with the caption "Error", owned by `owner` (the window the work runs for).
CryptStatus RunSeal(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                    const QString& destination);
CryptStatus RunMount(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                     Pool& pool);

}  // namespace tessaro
