#include "keyfile_crypter.h"

#include "engine_text.h"
#include "qt_text.h"
#include "shell.h"
#include "wait_cursor.h"

namespace tessaro {

namespace {

template <class Work>
CryptStatus RunShowingFailure(Shell& shell, QWidget& owner, Work work) {
    CryptStatus status;
    {
        const WaitCursor wait;
        status = work();
    }
    if (!CryptSucceeded(status)) {
        shell.ShowMessage(&owner, MessageIcon::Critical, ErrorCaption(),
                          EngineText(CryptStatusMessage(status)));
    }
    return status;
}

}  // namespace

CryptStatus RunSeal(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                    const QString& destination) {
    return RunShowingFailure(shell, owner, [&] {
        return SealKeyfile(U16View(password), ToFsPath(source), ToFsPath(destination));
    });
}

CryptStatus RunMount(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                     Pool& pool) {
    return RunShowingFailure(shell, owner, [&] {
        return MountSealedKeyfile(U16View(password), ToFsPath(source), pool);
    });
}

}  // namespace tessaro
