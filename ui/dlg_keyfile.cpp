#include "dlg_keyfile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QPushButton>

#include "engine_messages.h"
#include "file_drop.h"
#include "input_limits.h"
#include "keyfile_workflow.h"
#include "qt_text.h"
#include "shell.h"

namespace tessaro {

CDlgKeyfile::CDlgKeyfile(Shell& shell, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_shell(shell),
      m_dx(*this, shell) {
    setAcceptDrops(true);
}

ControlMap CDlgKeyfile::BuildControls(const DialogLayout& layout) {
    const BuiltControls built = BuildDialogControls(*this, layout.controls, m_shell);
    LabelFields(*this, layout.labels);
    m_firstControl = built.controls.at(layout.controls.front().id);
    setFixedSize(built.units.Size(layout.width, layout.height));
    return built.controls;
}

void CDlgKeyfile::ConnectShared(QLineEdit* pathField, QString* pathMember, QPushButton* ok,
                                QPushButton* browse, QPushButton* cancel) {
    m_editPath = pathField;
    m_pPath = pathMember;
    m_buttonOk = ok;
    connect(browse, &QPushButton::clicked, this, &CDlgKeyfile::OnBnClickedBrowse);
    connect(cancel, &QPushButton::clicked, this, &CDlgKeyfile::OnBnClickedCancel);
}

void CDlgKeyfile::ShowOverOwner() {
    QWidget* owner = parentWidget();
    // Each opening starts at the first field with OK as the default button, also after the
    // dialog was left with the focus on Cancel or Browse (which would otherwise take Enter).
    m_buttonOk->setDefault(true);
    m_firstControl->setFocus(Qt::OtherFocusReason);
    show();
    if (owner == nullptr) return;
    move(owner->frameGeometry().center() -
         QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    m_ownerFocus = owner->focusWidget();
    owner->setEnabled(false);
    // Disabling a window disables the windows it owns too; this one must stay usable.
    setEnabled(true);
    raise();
    activateWindow();
}

void CDlgKeyfile::ReturnToOwner() {
    hide();
    QWidget* owner = parentWidget();
    if (owner == nullptr) return;
    owner->setEnabled(true);
    owner->showNormal();
    owner->raise();
    owner->activateWindow();
    // Back where the user was (normally the button that opened this dialog). Disabling the owner
    // took the focus from it; without a remembered place, activation picks the first field.
    if (m_ownerFocus && m_ownerFocus->window() == owner)
        m_ownerFocus->setFocus(Qt::ActiveWindowFocusReason);
}

void CDlgKeyfile::ShowError(const QString& text) {
    m_shell.ShowMessage(this, MessageIcon::Critical, ErrorCaption(), text);
}

QString CDlgKeyfile::NoInputFileMessage() {
    return Words(TextId::NoInputFile);
}

bool CDlgKeyfile::Check(const CryptRequestCheck& check) {
    if (check.noInputFile) {
        ShowError(NoInputFileMessage());
    } else if (check.password != SealPasswordStatus::Accepted) {
        ShowError(QString::fromStdString(SealPasswordMessage(check.password)));
    }
    return check.Ready();
}

void CDlgKeyfile::EmptySecret(QLineEdit* field, QString& member) {
    // The field lets go of its copy first, so the member holds the last one and can wipe it.
    field->setText(QString());
    WipeString(member);
}

// The fields keep what they hold, for the next time the dialog is shown.
void CDlgKeyfile::OnBnClickedCancel() {
    ReturnToOwner();
}

void CDlgKeyfile::reject() {
    OnBnClickedCancel();
}

void CDlgKeyfile::OnBnClickedBrowse() {
    const QString path = m_shell.GetOpenFileName(this, AllFilesFilter());
    if (!path.isEmpty()) ReplacePath(path);
    activateWindow();
}

void CDlgKeyfile::ReplacePath(const QString& path) {
    *m_pPath = path;
    ShowWhole(m_editPath, path, kMaxPathLength);
    m_editPath->setText(path);
}

void CDlgKeyfile::dragEnterEvent(QDragEnterEvent* event) {
    AcceptFileDrag(event);
}

void CDlgKeyfile::dragMoveEvent(QDragMoveEvent* event) {
    AcceptFileDrag(event);
}

// Only a drop of exactly one local file names the path.
void CDlgKeyfile::dropEvent(QDropEvent* event) {
    if (const std::optional<QString> path = SingleDroppedFile(event)) ReplacePath(*path);
}

}  // namespace tessaro
