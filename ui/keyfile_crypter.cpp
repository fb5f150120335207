#include "keyfile_crypter.h"

#include "qt_text.h"
#include "shell.h"
#include "wait_cursor.h"

namespace tessaro {

CryptStatus RunCryptKeyfile(Shell& shell, QWidget& owner, CryptMode mode, const QString& password,
                            const QString& source, const QString& destination, Pool& pool) {
    CryptStatus status;
    {
        const WaitCursor wait;
        status =
            CryptKeyfile(mode, U16View(password), ToFsPath(source), ToFsPath(destination), pool);
    }
    if (!CryptSucceeded(status)) {
        shell.ShowMessage(&owner, MessageIcon::Critical, QStringLiteral("Error"),
                          QString::fromUtf8(CryptStatusMessage(status)));
    }
    return status;
}

}  // namespace tessaro
