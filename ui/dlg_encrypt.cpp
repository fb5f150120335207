#include "dlg_encrypt.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "engine_text.h"
#include "keyfile_crypter.h"
#include "program_info.h"
#include "qt_text.h"
#include "seal_password.h"
#include "seal_report.h"
#include "shell.h"
#include "wait_cursor.h"

namespace tessaro {

namespace {

constexpr int kDialogWidth = 303;
constexpr int kDialogHeight = 109;

enum ControlId {
    kIdOk = 1,
    kIdCancel = 2,
    kIdSource = 1019,
    kIdBrowse = 1020,
    kIdSealPassword = 1021,
    kIdSealRetype = 1022,
};

using K = ControlKind;

constexpr std::array<DialogControl, 10> kEncryptTemplate = {{
    {kIdSource, K::Edit, "", 88, 33, 141, 14, "editSource"},
    {kIdSealPassword, K::PasswordEdit, "", 88, 49, 141, 14, "editPassword"},
    {kIdSealRetype, K::PasswordEdit, "", 88, 65, 141, 14, "editRetype"},
    {kIdOk, K::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "OK"), 134, 88, 74, 14,
     "buttonOk"},
    {kIdCancel, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Cancel"), 212, 88, 74, 14,
     "buttonCancel"},
    {kIdBrowse, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Browse..."), 233, 33, 50,
     14, "buttonBrowse"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Source file:"), 17, 34, 69, 8,
     "labelSource"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Password:"), 17, 52, 69, 8,
     "labelPassword"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Re-type password:"), 17, 69, 69, 8,
     "labelRetype"},
    {-1, K::Static,
     QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Encrypt the keyfile with AES-256 algorithm:"), 17,
     16, 276, 8, "labelIntro"},
}};

constexpr std::array<FieldLabel, 3> kEncryptLabels = {{
    {"labelSource", "editSource"},
    {"labelPassword", "editPassword"},
    {"labelRetype", "editRetype"},
}};

}  // namespace

CDlgEncrypt::CDlgEncrypt(Shell& shell, QWidget* owner, const QString& path)
    : CDlgKeyfile(shell, owner), m_strSource(path) {
    setObjectName(QStringLiteral("encryptDialog"));
    setWindowTitle(tr("Create an encrypted keyfile"));
    const ControlMap c = BuildControls(kEncryptTemplate, kDialogWidth, kDialogHeight);
    LabelFields(*this, kEncryptLabels);
    m_editSource = ControlAs<QLineEdit>(c, kIdSource);
    m_editSealPassword = ControlAs<QLineEdit>(c, kIdSealPassword);
    m_editSealRetype = ControlAs<QLineEdit>(c, kIdSealRetype);
    // The destination is picked at OK and has no field.
    m_dx.BindText(m_editSource, &m_strSource, kMaxPathLength);
    m_dx.BindText(m_editSealPassword, &m_strSealPassword, kMaxSealPasswordLength);
    m_dx.BindText(m_editSealRetype, &m_strSealRetype, kMaxSealPasswordLength);
    auto* ok = ControlAs<QPushButton>(c, kIdOk);
    ConnectShared(m_editSource, &m_strSource, ok, ControlAs<QPushButton>(c, kIdBrowse),
                  ControlAs<QPushButton>(c, kIdCancel));
    connect(ok, &QPushButton::clicked, this, &CDlgEncrypt::OnBnClickedOk);
    Push();
}

CDlgEncrypt::~CDlgEncrypt() {
    WipeString(m_strSealPassword);
    WipeString(m_strSealRetype);
}

void CDlgEncrypt::OnBnClickedOk() {
    // A field over its limit has been reported; going on would seal with stale fields.
    if (!Pull()) return;
    const SealPasswordStatus checked =
        CheckSealPassword(U16View(m_strSealPassword), U16View(m_strSealRetype));
    if (checked != SealPasswordStatus::Accepted) {
        ShowError(EngineText(SealPasswordMessage(checked)));
        return;
    }
    if (m_strSource.isEmpty()) {
        ShowError(NoInputFileMessage());
        return;
    }
    // The host is appended to, so an existing file is as good as a new one and nothing asks
    // whether to replace it.
    const QString destination = m_shell.GetSaveFileName(this, AllFilesFilter());
    if (!destination.isEmpty()) {
        const CryptResult sealed =
            RunSeal(m_shell, *this, m_strSealPassword, m_strSource, destination);
        if (!CryptSucceeded(sealed)) {
            // Said above; the dialog stays with what was typed, so that another host or keyfile
            // can be tried without typing the password twice again.
            activateWindow();
            return;
        }
        ShowSealed(destination);
    }
    // Emptied after a seal and after a cancelled host picker: the dialog starts afresh next time.
    m_strSource.clear();
    EmptySecret(m_editSealPassword, m_strSealPassword);
    EmptySecret(m_editSealRetype, m_strSealRetype);
    Push();
    ReturnToOwner();
}

// The one moment to write the fingerprint down: what was sealed onto what, and the fingerprint a
// mount of the host shows (read back by mounting it).
void CDlgEncrypt::ShowSealed(const QString& destination) {
    std::optional<Fingerprint> fingerprint;
    {
        const WaitCursor wait;
        fingerprint = SealedKeyfileFingerprint(U16View(m_strSealPassword), ToFsPath(destination));
    }
    m_shell.ShowMessage(this, MessageIcon::Information, QString::fromLatin1(kProgramName),
                        SealReportText(QFileInfo(m_strSource).fileName(),
                                       QFileInfo(destination).fileName(), fingerprint));
}

}  // namespace tessaro
