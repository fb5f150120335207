// What the Encrypt and Mount dialogs share: a path field with Browse and file drops, Cancel (also
// Escape and the close box), and the way each is shown over the main window and hands it back.
// Each dialog is made once and afterwards only hidden and shown again, keeping its fields.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <span>

#include "data_exchange.h"
#include "dialog_template.h"

class QLineEdit;
class QPushButton;

namespace tessaro {

class Shell;
struct CryptRequestCheck;

class CDlgKeyfile : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog centred over its owner and disables the owner until OK or Cancel.
    void ShowOverOwner();

    // The path the dialog starts from; the controls show it after the next push.
    void SetPath(const QString& path) { *m_pPath = path; }
    const QString& Path() const { return *m_pPath; }

    bool Pull() { return m_dx.Pull(); }
    void Push() { m_dx.Push(); }

protected:
    CDlgKeyfile(Shell& shell, QWidget* owner);

    // Makes the controls of `layout` in tab order, labels its fields and sizes the dialog; returns
    // the controls by id.
    ControlMap BuildControls(const DialogLayout& layout);
    // Wires the shared handlers to the path field, its member and the shared buttons.
    void ConnectShared(QLineEdit* pathField, QString* pathMember, QPushButton* ok,
                       QPushButton* browse, QPushButton* cancel);

    // A refusal: caption "Error", the error icon, owned by this dialog.
    void ShowError(const QString& text);
    // Hides the dialog and gives the owner back its input, its place on top and its focus.
    void ReturnToOwner();
    // The refusal of OK with an empty path field.
    static QString NoInputFileMessage();
    // Shows the problem `check` found, if any; true when there is none.
    bool Check(const CryptRequestCheck& check);
    // Empties a password field and wipes the text it held.
    static void EmptySecret(QLineEdit* field, QString& member);

    void reject() override;  // Escape and the close box
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    Shell& m_shell;
    DataExchange m_dx;

private:
    void OnBnClickedBrowse();
    void OnBnClickedCancel();
    // Browse and drops change the path and nothing else: passwords typed so far stay.
    void ReplacePath(const QString& path);

    QWidget* m_firstControl = nullptr;  // first in tab order: where each opening starts
    QPushButton* m_buttonOk = nullptr;
    QLineEdit* m_editPath = nullptr;
    QString* m_pPath = nullptr;
    QPointer<QWidget> m_ownerFocus;  // where the owner's focus was when the dialog opened
};

}  // namespace tessaro
