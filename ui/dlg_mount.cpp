#include "dlg_mount.h"

#include <QLineEdit>
#include <QPushButton>

#include "keyfile_crypter.h"
#include "keyfile_workflow.h"
#include "qt_text.h"

namespace tessaro {

CDlgMount::CDlgMount(KeyfileCrypter& crypter, Shell& shell, QWidget* owner)
    : CDlgKeyfile(shell, owner), m_crypter(crypter) {
    setObjectName(QStringLiteral("mountDialog"));
    setWindowTitle(Words(TextId::MountTitle));
    using namespace mount_dialog;
    const ControlMap c = BuildControls(MountDialogLayout());
    m_editFileName = ControlAs<QLineEdit>(c, kIdFileName);
    m_editSealPassword = ControlAs<QLineEdit>(c, kIdSealPassword);
    m_dx.BindText(m_editFileName, &m_strFileName, kMaxPathLength);
    m_dx.BindText(m_editSealPassword, &m_strSealPassword, kMaxSealPasswordLength);
    auto* ok = ControlAs<QPushButton>(c, kIdOk);
    ConnectShared(m_editFileName, &m_strFileName, ok, ControlAs<QPushButton>(c, kIdBrowse),
                  ControlAs<QPushButton>(c, kIdCancel));
    connect(ok, &QPushButton::clicked, this, &CDlgMount::OnBnClickedOk);
    Push();
}

CDlgMount::~CDlgMount() {
    // A refused OK followed by Cancel leaves the pulled password in the member, so it is wiped
    // here too.
    WipeString(m_strSealPassword);
}

void CDlgMount::OnBnClickedOk() {
    // A field over its limit has been reported; going on would mount with stale fields.
    if (!Pull()) return;
    if (!Check(CheckMountRequest(U16View(m_strSealPassword), U16View(m_strFileName)))) return;
    const CryptResult mounted = m_crypter.Mount(*this, m_strSealPassword, m_strFileName);
    if (!CryptSucceeded(mounted)) {
        // Said above (or declined in the question): the dialog stays with what was typed, so a
        // mistyped name or password is mended without typing the other again.
        QLineEdit* retry =
            mounted.status == CryptStatus::StandaloneDeclined ? m_editSealPassword : m_editFileName;
        activateWindow();
        retry->setFocus(Qt::OtherFocusReason);
        retry->selectAll();
        return;
    }
    m_strFileName.clear();
    EmptySecret(m_editSealPassword, m_strSealPassword);
    Push();
    ReturnToOwner();
}

}  // namespace tessaro
