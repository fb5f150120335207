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
