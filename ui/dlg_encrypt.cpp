#include "dlg_encrypt.h"

#include <QLineEdit>
#include <QPushButton>

#include "keyfile_crypter.h"
#include "keyfile_workflow.h"
#include "qt_text.h"
#include "shell.h"

namespace tessaro {

CDlgEncrypt::CDlgEncrypt(Shell& shell, QWidget* owner, const QString& path)
    : CDlgKeyfile(shell, owner), m_strSource(path) {
    setObjectName(QStringLiteral("encryptDialog"));
    setWindowTitle(Words(TextId::EncryptTitle));
    using namespace encrypt_dialog;
    const ControlMap c = BuildControls(EncryptDialogLayout());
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
    if (!Check(CheckSealRequest(U16View(m_strSealPassword), U16View(m_strSealRetype),
                                U16View(m_strSource))))
        return;
    // The host is appended to, so an existing file is as good as a new one and nothing asks
    // whether to replace it.
    const QString destination = m_shell.GetSaveFileName(this, AllFilesFilter());
    if (!destination.isEmpty() &&
        !CryptSucceeded(RunSeal(m_shell, *this, m_strSealPassword, m_strSource, destination))) {
        // Said above; the dialog stays with what was typed, so that another host or keyfile can
        // be tried without typing the password twice again.
        activateWindow();
        return;
    }
    // Emptied after a seal and after a cancelled host picker: the dialog starts afresh next time.
    m_strSource.clear();
    EmptySecret(m_editSealPassword, m_strSealPassword);
    EmptySecret(m_editSealRetype, m_strSealRetype);
    Push();
    ReturnToOwner();
}

}  // namespace tessaro
