#include "keyfile_crypter.h"

#include <QStringList>

#include "engine_messages.h"
#include "file_result.h"
#include "file_wait_box.h"
#include "keyfile_consent.h"
#include "keyfile_workflow.h"
#include "program_info.h"
#include "qt_text.h"
#include "shell.h"
#include "wait_cursor.h"

namespace tessaro {

namespace {

// The file work under the busy cursor. A file another program holds is waited for with the wait
// box; a wait the user cancelled shows no message: nothing was changed, as they asked.
void RunBusy(QWidget& owner, bool& cancelled, const std::function<void()>& work) {
    const WaitCursor wait;
    RunWaitingForFiles(owner, cancelled, [&] {
        work();
        return 0;
    });
}

// Boxes are shown outside Busy, so no busy cursor is ever over a box that waits for the user.
template <class Steps>
class WindowSteps : public Steps {
public:
    WindowSteps(Shell& shell, QWidget& owner) : shell_(shell), owner_(owner) {}

    void Busy(const std::function<void()>& work) override { RunBusy(owner_, cancelled_, work); }
    // A degenerate keyfile: the question box, No the default.
    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        return AskToUseDegenerateKeyfile(shell_, owner_, measured);
    }
    // After No to that question nothing more is said: the user has decided. A message names the
    // file it is about, as the dialog stays for another try.
    void Failed(const CryptResult& result, const std::filesystem::path& file) override {
        if (cancelled_ || result.degenerate) return;
        std::string more = KeyfileSizeDetail(result);
        if (!file.empty()) {
            const std::string named =
                Say(TextId::FileConcerned, {FromFsName(file.native()).toStdString()});
            more = more.empty() ? named : named + "\n" + more;
        }
        ShowFileFailure(shell_, owner_, CryptStatusMessage(result.status), result.error, more);
    }

protected:
    Shell& shell_;
    QWidget& owner_;
    bool cancelled_ = false;
};

class WindowSealSteps final : public WindowSteps<SealSteps> {
public:
    using WindowSteps::WindowSteps;

    void Warn(const std::vector<KeyfileWarning>& warnings) override {
        QStringList texts;
        for (const KeyfileWarning warning : warnings)
            texts << QString::fromStdString(KeyfileWarningMessage(warning));
        shell_.ShowMessage(&owner_, MessageIcon::Warning, QString::fromLatin1(kProgramName),
                           texts.join(QStringLiteral("\n\n")));
    }
    void Sealed(const std::filesystem::path& keyfile, const std::filesystem::path& host,
                const std::optional<Fingerprint>& fingerprint) override {
        shell_.ShowMessage(&owner_, MessageIcon::Information, QString::fromLatin1(kProgramName),
                           QString::fromStdString(SealReport(
                               FromFsName(keyfile.filename().native()).toStdString(),
                               FromFsName(host.filename().native()).toStdString(), fingerprint)));
    }
};

class WindowMountSteps final : public WindowSteps<MountSteps> {
public:
    WindowMountSteps(Shell& shell, QWidget& owner, std::vector<KeyfileWarning>* warnings)
        : WindowSteps(shell, owner), warnings_(warnings) {}

    // Asked, No by default: almost always the password or the file was wrong. Taken, the mark
    // beside the fingerprint says so for as long as the pool stays.
    bool AcceptStandalone(const std::filesystem::path& source) override {
        const QString question =
            QString::fromStdString(
                Say(TextId::NoSealedKeyfileAtEnd, {FromFsName(source.native()).toStdString()})) +
            QLatin1Char(' ') + Words(TextId::StandaloneQuestion);
        return shell_.AskYesNo(&owner_, MessageIcon::Warning, QString::fromLatin1(kProgramName),
                               question);
    }
    void Mounted(const PoolOrigin&, const std::vector<KeyfileWarning>& warnings) override {
        if (warnings_ != nullptr) *warnings_ = warnings;
    }

private:
    std::vector<KeyfileWarning>* warnings_;
};

class WindowLoadSteps final : public LoadSteps {
public:
    WindowLoadSteps(Shell& shell, QWidget& owner, std::vector<KeyfileWarning>& warnings)
        : shell_(shell), owner_(owner), warnings_(warnings) {}

    void Busy(const std::function<void()>& work) override { RunBusy(owner_, cancelled_, work); }
    bool UseDegenerateKeyfile(const TableStrength& measured) override {
        return AskToUseDegenerateKeyfile(shell_, owner_, measured);
    }
    void LoadFailed(const KeyfileResult& result, const std::filesystem::path&) override {
        if (cancelled_ || result.degenerate) return;
        ShowFileFailure(shell_, owner_, KeyfileStatusMessage(result.status), result.error,
                        KeyfileSizeDetail(result));
    }
    void Loaded(const PoolOrigin&, const std::vector<KeyfileWarning>& warnings) override {
        warnings_ = warnings;
    }

private:
    Shell& shell_;
    QWidget& owner_;
    std::vector<KeyfileWarning>& warnings_;
    bool cancelled_ = false;
};

}  // namespace

KeyfileResult RunLoad(Shell& shell, QWidget& owner, const QString& keyfile, Pool& pool,
                      std::vector<KeyfileWarning>& warnings) {
    WindowLoadSteps steps(shell, owner, warnings);
    return LoadWithWarnings(steps, ToFsPath(keyfile), pool);
}

CryptResult RunSeal(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                    const QString& destination) {
    WindowSealSteps steps(shell, owner);
    return SealWithReport(steps, U16View(password), ToFsPath(source), ToFsPath(destination));
}

CryptResult RunMount(Shell& shell, QWidget& owner, const QString& password, const QString& source,
                     Pool& pool, std::vector<KeyfileWarning>* warnings) {
    WindowMountSteps steps(shell, owner, warnings);
    return MountWithWarnings(steps, U16View(password), ToFsPath(source), pool);
}

bool AskToUseDegenerateKeyfile(Shell& shell, QWidget& owner, const TableStrength& measured) {
    return shell.AskYesNo(&owner, MessageIcon::Warning, QString::fromLatin1(kProgramName),
                          QString::fromStdString(DegenerateKeyfileQuestion(measured)));
}

void ShowFileFailure(Shell& shell, QWidget& owner, const std::string& message, int error,
                     const std::string& more) {
    std::string detail = SystemReason(error);
    if (!more.empty()) detail += (detail.empty() ? "" : "\n") + more;
    shell.ShowMessage(&owner, MessageIcon::Critical, ErrorCaption(),
                      QString::fromStdString(message), QString::fromStdString(detail));
}

}  // namespace tessaro
