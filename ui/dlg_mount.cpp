/*
 * Asks for a file name and a password and hands both to the KeyfileCrypter. The constructor builds
 * the controls from a table, binds the two texts and lets the base class handle Browse, Cancel and
 * drops. OK pulls the fields, checks them, mounts, and then empties both texts and returns to the
 * owner; a failed check leaves the dialog open with what was typed.
 */
#include "dlg_mount.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "keyfile_crypter.h"
#include "qt_text.h"
#include "seal_password.h"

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
    {kIdSealPassword, K::PasswordEdit, "", 57, 48, 142, 14, "editPassword"},
    {kIdFileName, K::Edit, "", 57, 32, 142, 14, "editFileName"},
    {kIdOk, K::DefaultButton, "OK", 112, 70, 68, 14, "buttonOk"},
    {kIdCancel, K::PushButton, "Cancel", 186, 70, 68, 14, "buttonCancel"},
    {kIdBrowse, K::PushButton, "Browse...", 201, 32, 50, 14, "buttonBrowse"},
    {-1, K::Static, "Password:", 20, 51, 35, 8, "labelPassword"},
    {-1, K::Static, "Filename:", 20, 34, 34, 8, "labelFileName"},
    {-1, K::Static, "Decrypt an existing key file:", 20, 17, 91, 8, "labelIntro"},
}};

constexpr std::array<FieldLabel, 2> kMountLabels = {{
    {"labelFileName", "editFileName"},
    {"labelPassword", "editPassword"},
}};

}  // namespace

CDlgMount::CDlgMount(KeyfileCrypter& crypter, Shell& shell, QWidget* owner)
    : CDlgKeyfile(shell, owner), m_crypter(crypter) {
    setObjectName(QStringLiteral("mountDialog"));
    setWindowTitle(QStringLiteral("Mount the keyfile"));
    // Comes before the labels and the ControlAs lookups below, which need the widgets it makes.
    const ControlMap c = BuildControls(kMountTemplate, kDialogWidth, kDialogHeight);
    LabelFields(*this, kMountLabels);
    m_editFileName = ControlAs<QLineEdit>(c, kIdFileName);
    m_editSealPassword = ControlAs<QLineEdit>(c, kIdSealPassword);
    m_dx.BindText(m_editFileName, &m_strFileName, kMaxPathLength);
    m_dx.BindText(m_editSealPassword, &m_strSealPassword, kMaxSealPasswordLength);
    auto* ok = ControlAs<QPushButton>(c, kIdOk);
    // From here on the base class knows the path member; SetPath and Path dereference it, so they
    // must not be called earlier.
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
    if (m_strFileName.isEmpty()) {
        ShowError(QStringLiteral("No input file specified."));
        return;
    }
    const SealPasswordStatus checked = CheckSealPassword(U16View(m_strSealPassword));
    if (checked != SealPasswordStatus::Accepted) {
        ShowError(QString::fromUtf8(SealPasswordMessage(checked)));
        return;
    }
    // A refused file has been reported over this dialog; either way the dialog is done.
    m_crypter.Mount(*this, m_strSealPassword, m_strFileName);
    // Only the member is emptied here; the field shows the old name until the push below, which
    // also sets the typing limits again.
    m_strFileName.clear();
    EmptySecret(m_editSealPassword, m_strSealPassword);
    Push();
    ReturnToOwner();
}

}  // namespace tessaro
