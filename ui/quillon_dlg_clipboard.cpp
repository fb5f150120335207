// Copy, the two Paste buttons and Empty Clipboard. They use the desktop clipboard; the password
// never goes to the X11/Wayland primary selection (see CColorEdit), and Empty Clipboard takes
// back a selection the program put there. A copy is cleared again by itself (ClipboardExpiry).
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "clipboard_expiry.h"
#include "qt_text.h"
#include "quillon_dlg.h"
#include "secret_mime_data.h"

namespace tessaro {

namespace {

constexpr qsizetype kPasteLimit = 64;  // UTF-16 units

}  // namespace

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

// Takes the clipboard's text up to its first zero character and at most 64 units of it, unchanged
// otherwise (spaces and line breaks included), and derives at once, pool or not. The push that
// shows it raises no change notification, so nothing is derived twice.
void CQuillonDlg::PasteInto(QString& member) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) return;
    QString text = data->text();
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    if (zero >= 0) text.truncate(zero);
    text.truncate(kPasteLimit);
    member = text;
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
