#include "dlg_mount.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "keyfile_crypter.h"
#include "keyfile_workflow.h"
#include "qt_text.h"

namespace tessaro {

namespace {

constexpr int kDialogWidth = 273;
constexpr int kDialogHeight = 91;

enum ControlId {
    kIdOk = 1,
    kIdCancel = 2,
    kIdBrowse = 1025,
    kIdFileName = 1026,
    kIdSealPassword = 1027,
};

using K = ControlKind;

// The password comes before the file name in the tab order: the file is usually filled in already.
constexpr std::array<DialogControl, 8> kMountTemplate = {{
    {kIdSealPassword, K::PasswordEdit, "", 72, 48, 127, 14, "editPassword"},
    {kIdFileName, K::Edit, "", 72, 32, 127, 14, "editFileName"},
    {kIdOk, K::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "OK"), 112, 70, 68, 14,
     "buttonOk"},
    {kIdCancel, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Cancel"), 186, 70, 68, 14,
     "buttonCancel"},
    {kIdBrowse, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Browse..."), 201, 32, 50,
     14, "buttonBrowse"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Password:"), 20, 51, 51, 8,
     "labelPassword"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Filename:"), 20, 34, 51, 8,
     "labelFileName"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Decrypt an existing key file:"), 20,
     17, 245, 8, "labelIntro"},
}};

constexpr std::array<FieldLabel, 2> kMountLabels = {{
    {"labelFileName", "editFileName"},
    {"labelPassword", "editPassword"},
}};

}  // namespace

CDlgMount::CDlgMount(KeyfileCrypter& crypter, Shell& shell, QWidget* owner)
    : CDlgKeyfile(shell, owner), m_crypter(crypter) {
    setObjectName(QStringLiteral("mountDialog"));
    setWindowTitle(tr("Mount the keyfile"));
    const ControlMap c = BuildControls(kMountTemplate, kDialogWidth, kDialogHeight);
    LabelFields(*this, kMountLabels);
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
    WipeString(m_strSealPassword);
}

void CDlgMount::OnBnClickedOk() {
    // A field over its limit has been reported; going on would mount with stale fields.
    if (!Pull()) return;
    if (!Check(CheckMountRequest(U16View(m_strSealPassword), U16View(m_strFileName)))) return;
    // A refused file has been reported over this dialog; either way the dialog is done.
    m_crypter.Mount(*this, m_strSealPassword, m_strFileName);
    m_strFileName.clear();
    EmptySecret(m_editSealPassword, m_strSealPassword);
    Push();
    ReturnToOwner();
}

}  // namespace tessaro
