#include "shell.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace tessaro {

void DesktopShell::ShowMessage(QWidget* owner, MessageIcon icon, const QString& caption,
                               const QString& text) {
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Warning,
                    caption, text, QMessageBox::Ok, owner);
    // A box owned by a window that is disabled while a dialog of its own is open (sealing and
    // mounting report failures on the main window) would be disabled with it and could never be
    // closed.
    box.setEnabled(true);
    box.exec();
}

QString DesktopShell::GetOpenFileName(QWidget* owner, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
}

QString DesktopShell::GetSaveFileName(QWidget* owner, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, QString(), QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void DesktopShell::OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

}  // namespace tessaro
