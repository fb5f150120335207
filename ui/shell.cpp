#include "shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

#include "qt_text.h"

namespace tessaro {

QString ErrorCaption() {
    return Words(TextId::ErrorCaption);
}

QString AllFilesFilter() {
    return QCoreApplication::translate("tessaro::Shell", "All Files (*)");
}

DesktopShell::DesktopShell() {
#if defined(Q_OS_UNIX)
    // Qt keeps its own settings (the file dialog's) in a file under this folder. No file can be
    // made under /dev/null, so those writes fail quietly and the reads find nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

void DesktopShell::ShowMessage(QWidget* owner, MessageIcon icon, const QString& caption,
                               const QString& text, const QString& detail) {
    const QMessageBox::Icon shown = icon == MessageIcon::Critical  ? QMessageBox::Critical
                                    : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, owner);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}

QString DesktopShell::GetOpenFileName(QWidget* owner, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
}

QString DesktopShell::GetSaveFileName(QWidget* owner, const QString& filter) {
    return QFileDialog::getSaveFileName(owner, QString(), QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void DesktopShell::OpenUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

}  // namespace tessaro
