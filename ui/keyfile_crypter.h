// Sealing and mounting from the window: the seal and mount workflows (app/) shown the window's
// way, with a busy cursor while the files are worked on and each outcome in a box owned by the
// dialog that asked for it. Sealing needs nothing but the files, so the Encrypt dialog runs it
// itself; a mount rebuilds the main window's pool, so the Mount dialog asks the window for it
// through KeyfileCrypter and knows nothing else of it.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "file_result.h"
#include "keyfile.h"
#include "qt_text.h"
#include "sealed_keyfile.h"

class QWidget;

namespace tessaro {

class Shell;

class KeyfileCrypter {
public:
    virtual ~KeyfileCrypter() = default;

    // Rebuilds the pool from the sealed keyfile `source` and shows the password derived from the
    // pool afterwards, or the prompt when there still is no pool. A failure has been shown, owned
    // by `dialog`, when this returns.
    virtual CryptResult Mount(QWidget& dialog, const QString& password, const QString& source) = 0;
};

// The seal workflow: a failure is shown with the caption "Error"; after a seal, the warnings
// about the keyfile (and a seal onto itself) in one box, then what was sealed onto what with the
// fingerprint read back from the host. Every box is owned by `owner`.
CryptResult RunSeal(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                    const QString& destination);
// The mount workflow: a failure is shown with the caption "Error", owned by `owner`. After a
// mount, `warnings` (when given) receives what is weak about the pool, for the keyfile's mark.
CryptResult RunMount(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                     Pool& pool, std::vector<KeyfileWarning>* warnings = nullptr);

// The question for a degenerate keyfile (what is wrong, what was measured, use it anyway?), with
// Yes and No, No the default; true for Yes. Owned by `owner`.
bool AskToUseDegenerateKeyfile(Shell& shell, QWidget& owner, const TableStrength& measured);

// The load of a plain keyfile: a refusal is shown with the caption "Error", owned by `owner`
// (nothing when the user gave up waiting for a file another program held). After a load,
// `warnings` receives what is weak about the pool, for the keyfile's mark.
KeyfileResult RunLoad(Shell& shell, QWidget& owner, const QString& keyfile, Pool& pool,
                      std::vector<KeyfileWarning>& warnings);

// A failure on a file: the program's `message` exactly, caption "Error", the error icon, and the
// system's reason for `error` (an errno value; none for 0) as the box's informative text, followed
// by `more` (a keyfile's size and the minimum, for one that is too small).
void ShowFileFailure(Shell& shell, QWidget& owner, const std::string& message, int error,
                     const std::string& more = {});

}  // namespace tessaro
