#include "keyfile_crypter.h"

#include "engine_text.h"
#include "file_result.h"
#include "file_wait_box.h"
#include "qt_text.h"
#include "shell.h"
#include "wait_cursor.h"

namespace tessaro {

namespace {

// A wait the user cancelled shows no message: nothing was changed, as they asked.
template <class Work>
CryptResult RunShowingFailure(Shell& shell, QWidget& owner, Work work) {
    CryptResult result;
    bool cancelled = false;
    {
        const WaitCursor wait;
        result = RunWaitingForFiles(owner, cancelled, work);
    }
    if (!CryptSucceeded(result) && !cancelled) {
        ShowFileFailure(shell, owner, CryptStatusMessage(result.status), result.error,
                        KeyfileSizeDetail(result));
    }
    return result;
}

}  // namespace

CryptResult RunSeal(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                    const QString& destination) {
    return RunShowingFailure(shell, owner, [&] {
        return SealKeyfile(U16View(password), ToFsPath(source), ToFsPath(destination));
    });
}

CryptResult RunMount(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                     Pool& pool) {
    return RunShowingFailure(shell, owner, [&] {
        return MountSealedKeyfile(U16View(password), ToFsPath(source), pool);
    });
}

void ShowFileFailure(Shell& shell, QWidget& owner, const char* message, int error,
                     const std::string& more) {
    std::string detail = SystemReason(error);
    if (!more.empty()) detail += (detail.empty() ? "" : "\n") + more;
    shell.ShowMessage(&owner, MessageIcon::Critical, ErrorCaption(), EngineText(message),
                      QString::fromStdString(detail));
}

}  // namespace tessaro
