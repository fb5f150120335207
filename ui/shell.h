// The desktop services the dialogs use: message boxes, the file pickers and the web browser.
// The dialogs reach them only through this interface, so tests can answer them in advance.
#pragma once

#include <QString>

class QWidget;

namespace tessaro {

enum class MessageIcon { Warning, Critical };

class Shell {
public:
    virtual ~Shell() = default;

    // A modal message box owned by `owner`, with one OK button. `detail`, when given, is shown
    // below the text (the system's reason for a failure), so the text itself stays as it is.
    virtual void ShowMessage(QWidget* owner, MessageIcon icon, const QString& caption,
                             const QString& text, const QString& detail = QString()) = 0;
    // The path of an existing file the user picked, or an empty string when they cancelled.
    virtual QString GetOpenFileName(QWidget* owner, const QString& filter) = 0;
    // The path of a file to append to, new or existing, or an empty string when they cancelled.
    // Picking an existing file asks nothing: its bytes are kept and only added to.
    virtual QString GetSaveFileName(QWidget* owner, const QString& filter) = 0;
    // Opens a web address with the desktop's browser.
    virtual void OpenUrl(const QString& url) = 0;
};

// The real thing: QMessageBox, QFileDialog and QDesktopServices.
class DesktopShell final : public Shell {
public:
    // Keeps Qt's file dialog from recording the last folder and a history in the user's
    // configuration (QtProject.conf): the program stores nothing.
    DesktopShell();

    void ShowMessage(QWidget* owner, MessageIcon icon, const QString& caption, const QString& text,
                     const QString& detail = QString()) override;
    QString GetOpenFileName(QWidget* owner, const QString& filter) override;
    QString GetSaveFileName(QWidget* owner, const QString& filter) override;
    void OpenUrl(const QString& url) override;
};

}  // namespace tessaro
