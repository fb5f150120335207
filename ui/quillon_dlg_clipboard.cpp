// Copy, the two Paste buttons and Empty Clipboard. They use the desktop clipboard, never the
// X11 selection.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "quillon_dlg.h"

namespace tessaro {

namespace {

constexpr qsizetype kPasteLimit = 64;  // UTF-16 units

}  // namespace

// The real password, masked or not; empty before the first derivation. The pull is only to have
// the members current: a failed one does not stop the copy.
void CQuillonDlg::OnBnClickedCopy() {
    Pull();
    QGuiApplication::clipboard()->setText(m_strPassword, QClipboard::Clipboard);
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
}

void CQuillonDlg::OnBnClickedEmptyClipboard() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

}  // namespace tessaro
