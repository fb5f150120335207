/*
 * Shows message boxes, yes/no questions and file pickers and hands links to the desktop, turning
 * the port's UTF-16 views and window handles into Qt strings and widgets and the chosen paths back
 * into UTF-16. The constructor changes where Qt keeps its settings for the whole process; the
 * other methods keep no state. Boxes and pickers are modal, so those calls return only once the
 * user has answered.
 */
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

// QSettings::setPath does not reach QSettings objects that already exist, so this object has to be
// made before the first file dialog.
DesktopShell::DesktopShell() {
#if defined(Q_OS_UNIX)
    // Qt keeps its own settings (the file dialog's) in a file under this folder. No file can be
    // made under /dev/null, so those writes fail quietly and the reads find nothing.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

void DesktopShell::ShowMessage(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                               std::u16string_view text, std::u16string_view detail) {
    const QMessageBox::Icon shown = icon == MessageIcon::Critical  ? QMessageBox::Critical
                                    : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    QMessageBox box(shown, FromShellText(caption), FromShellText(text), QMessageBox::Ok,
                    WidgetOf(owner));
    if (!detail.empty()) box.setInformativeText(FromShellText(detail));
    box.exec();
}

bool DesktopShell::AskYesNo(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                            std::u16string_view text) {
    // Unlike in ShowMessage, an icon that is neither Critical nor Warning becomes the question
    // mark.
    const QMessageBox::Icon shown = icon == MessageIcon::Critical  ? QMessageBox::Critical
                                    : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                   : QMessageBox::Question;
    QMessageBox box(shown, FromShellText(caption), FromShellText(text),
                    QMessageBox::Yes | QMessageBox::No, WidgetOf(owner));
    // Enter and Escape both answer No, so true comes back only when the user picks Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// A cancelled picker gives a null QString and so an empty result.
std::u16string DesktopShell::GetOpenFileName(WindowRef owner, std::u16string_view filter) {
    return QFileDialog::getOpenFileName(WidgetOf(owner), QString(), QString(),
                                        FromShellText(filter))
        .toStdU16String();
}

// The picker returns an existing file's name without asking, so a question about overwriting is
// left to the caller.
std::u16string DesktopShell::GetSaveFileName(WindowRef owner, std::u16string_view filter) {
    return QFileDialog::getSaveFileName(WidgetOf(owner), QString(), QString(),
                                        FromShellText(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite)
        .toStdU16String();
}

void DesktopShell::OpenUrl(std::u16string_view url) {
    QDesktopServices::openUrl(QUrl(FromShellText(url)));
}

}  // namespace tessaro
