// The Shell port (app/shell.h) in Qt's terms: the dialogs call it with their widgets and Qt
// strings, and DesktopShell implements it with QMessageBox, QFileDialog and QDesktopServices.
#pragma once

#include <QString>
#include <QWidget>

#include "shell_port.h"

namespace tessaro {

// The caption of every failure message ("Error") and the file pickers' one filter
// ("All Files (*)"), in the user's language.
QString ErrorCaption();
QString AllFilesFilter();

inline WindowRef RefTo(QWidget* widget) {
    return {widget};
}
inline QWidget* WidgetOf(WindowRef window) {
    return static_cast<QWidget*>(window.handle);
}
inline std::u16string_view ShellText(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
inline QString FromShellText(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

class Shell : public ShellPort {
public:
    using ShellPort::GetOpenFileName;
    using ShellPort::GetSaveFileName;
    using ShellPort::OpenUrl;
    using ShellPort::ShowMessage;

    void ShowMessage(QWidget* owner, MessageIcon icon, const QString& caption, const QString& text,
                     const QString& detail = QString()) {
        ShowMessage(RefTo(owner), icon, ShellText(caption), ShellText(text), ShellText(detail));
    }
    QString GetOpenFileName(QWidget* owner, const QString& filter) {
        return FromShellText(GetOpenFileName(RefTo(owner), ShellText(filter)));
    }
    QString GetSaveFileName(QWidget* owner, const QString& filter) {
        return FromShellText(GetSaveFileName(RefTo(owner), ShellText(filter)));
    }
    void OpenUrl(const QString& url) { OpenUrl(ShellText(url)); }
    using ShellPort::AskYesNo;
    bool AskYesNo(QWidget* owner, MessageIcon icon, const QString& caption, const QString& text) {
        return AskYesNo(RefTo(owner), icon, ShellText(caption), ShellText(text));
    }
};

// The real thing: QMessageBox, QFileDialog and QDesktopServices.
class DesktopShell final : public Shell {
public:
    // Keeps Qt's file dialog from recording the last folder and a history in the user's
    // configuration (QtProject.conf): the program stores nothing.
    DesktopShell();

    using Shell::GetOpenFileName;
    using Shell::GetSaveFileName;
    using Shell::OpenUrl;
    using Shell::ShowMessage;

    void ShowMessage(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                     std::u16string_view text, std::u16string_view detail) override;
    std::u16string GetOpenFileName(WindowRef owner, std::u16string_view filter) override;
    std::u16string GetSaveFileName(WindowRef owner, std::u16string_view filter) override;
    void OpenUrl(std::u16string_view url) override;
    using Shell::AskYesNo;
    bool AskYesNo(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                  std::u16string_view text) override;
};

}  // namespace tessaro
