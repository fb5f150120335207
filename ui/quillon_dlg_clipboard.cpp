// Copy, the two Paste buttons and Empty Clipboard. They use the desktop clipboard; the password
// never goes to the X11/Wayland primary selection (see CColorEdit), and Empty Clipboard takes
// back a selection the program put there. A copy is cleared again by itself (ClipboardExpiry).
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>

#include "clipboard_expiry.h"
#include "color_edit.h"
#include "paste_rule.h"
#include "qt_text.h"
#include "quillon_dlg.h"
#include "secret_mime_data.h"

namespace tessaro {

QKeySequence CQuillonDlg::CopyShortcut() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

// The shortcuts and the copy key of the result field press Copy.
void CQuillonDlg::ConnectCopyKeys() {
    connect(new QShortcut(CopyShortcut(), this), &QShortcut::activated, this,
            &CQuillonDlg::OnBnClickedCopy);
    connect(m_editResult, &CColorEdit::CopyRequested, this, &CQuillonDlg::OnBnClickedCopy);
    const QString described = Words(
        TextId::CopyDescription, {CopyShortcut().toString(QKeySequence::NativeText).toStdString()});
    m_buttonCopy->setToolTip(described);
    m_buttonCopy->setAccessibleDescription(described);
}

// The real password, masked or not; empty before the first derivation. The pull is only to have
// the members current: a failed one does not stop the copy. It stays on the clipboard for
// ClipboardSeconds(), counted down at the result field's end.
void CQuillonDlg::OnBnClickedCopy() {
    Pull();
    auto* data = new SecretMimeData(m_strPassword.view());
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    m_clipboardExpiry->Watch(data, ClipboardSeconds());
}

void CQuillonDlg::OnBnClickedPasteSite() {
    PasteInto(m_strSiteName);
}

void CQuillonDlg::OnBnClickedPasteUsername() {
    PasteInto(m_strUsername);
}

// Takes what the paste rule keeps of the clipboard's text and derives at once, pool or not. The
// push that shows it raises no change notification, so nothing is derived twice.
void CQuillonDlg::PasteInto(QString& member) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) return;
    member = QString::fromStdU16String(PastedText(data->text().toStdU16String()));
    GeneratePassword();
    Push();
    ShowMarks();
}

// Every format goes. On desktops with a primary selection that is part of the clipboard too:
// a selection this program made (a site name, say) goes with it, and so does one that holds the
// password, whoever made it.
void CQuillonDlg::OnBnClickedEmptyClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    if (!clipboard->supportsSelection()) return;
    if (clipboard->ownsSelection() || SelectionHolds(*clipboard, m_strPassword.view())) {
        clipboard->clear(QClipboard::Selection);
    }
}

}  // namespace tessaro
