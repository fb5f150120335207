// The program's window: the keyfile, the three texts, the length and the two check boxes in, the
// password out, derived again on every change. The dialog only moves values between its fields
// and the engine (core/) and shows what the engine reports.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <string>
#include <vector>

#include "data_exchange.h"
#include "field_mark.h"
#include "keyfile_crypter.h"
#include "keyfile_warnings.h"
#include "main_form.h"
#include "secure_wipe.h"
#include "tabula_recta.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaro {

class ClipboardExpiry;
class CColorEdit;
class CDlgEncrypt;
class CDlgMount;
class FieldMarkView;
class SecretField;
class Shell;

class CQuillonDlg : public QDialog, public KeyfileCrypter {
    Q_OBJECT

public:
    static inline const QString kMask = QString::fromUtf16(kHiddenMask.data(), kHiddenMask.size());
    // Shown in the result field while there is no pool to derive from.
    static QString PoolPrompt();
    // Copies the password from anywhere in the window, besides Ctrl+C in the result field (the
    // Copy button's mnemonic is shared with Empty Clipboard's).
    static QKeySequence CopyShortcut();

    explicit CQuillonDlg(Shell& shell, QWidget* parent = nullptr);
    ~CQuillonDlg() override;

    // The last derived password, never masked (what Copy puts on the clipboard).
    QString Password() const;
    bool PoolReady() const { return m_pool.ready; }

    // Chooses `path` as the keyfile as a drop does, once the window's event loop runs: with the
    // same checks and messages.
    void OpenKeyfile(const QString& path);

    // The mount behind the Mount dialog: mounts `source` into the pool, then derives again (or
    // shows the prompt without a pool). Neither the keyfile path nor the keyfile field changes.
    CryptResult Mount(QWidget& dialog, const QString& password, const QString& source) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildControls();  // quillon_dlg_template.cpp
    void BindFields();
    void ConnectHandlers();
    void ConnectCopyKeys();  // quillon_dlg_clipboard.cpp
    void OnInitDialog();

    bool Pull() { return m_dx.Pull(); }
    void Push() { m_dx.Push(); }

    // Keyfile choice, by drop or by Browse: show the path (or the mask), then load it.
    void ChooseKeyfile(const QString& path);
    void LoadKeyfile();
    // The keyfile field names the file the pool was built from (or asks for one).
    void ShowPoolPath();
    void OnKeyfileFieldEnter();
    void GeneratePassword();
    // `password` marks the spaces of what is shown.
    void ShowResult(std::u16string_view text, bool password = false);
    // The password, or the mask while hiding is on.
    void ShowPassword();

    // The marks in the fields: the pool's are worked out when the pool changes, from the pool and
    // how it was loaded; the others from the fields' texts.
    void ShowPoolMarks(const std::vector<KeyfileWarning>& warnings);
    void ShowMarks();
    void ShowTextWarnings();

    // Change handlers of the inputs.
    void OnEnChangeSiteName();
    void OnEnChangeUsername();
    void OnEnChangeMasterPassword();
    void OnBnClickedSymbols();
    void OnCbnSelchangeLength();
    void OnInputChanged(FormInput input);
    // After a new pool: derive again, or show the prompt (as a change of the site name does).
    void DeriveOrPrompt();

    void OnBnClickedBrowse();
    void OnBnClickedHide();
    void OnBnClickedCopy();
    void OnBnClickedPasteSite();
    void OnBnClickedPasteUsername();
    void PasteInto(QString& member);
    void OnBnClickedEmptyClipboard();
    void OnBnClickedEncrypt();
    void OnBnClickedMount();
    void OnDestroy();
    void OnOK();
    void OnAboutBox();

    Shell& m_shell;
    DataExchange m_dx;

    Pool m_pool;
    LockedSecret m_poolLocked{&m_pool, sizeof m_pool};  // out of swap, wiped when the window goes

    QString m_strSiteName = QString::fromUtf16(kStartSiteName.data(), kStartSiteName.size());
    QString m_strUsername;
    // The secrets (and the shown text, which may be the password) live in locked memory that is
    // wiped whenever they change; the fields that show them hold them through a SecretField.
    SecretU16String m_strResultText;  // the start texts of this and the next are set by the
    SecretU16String m_strPassword;    // constructor
    QString m_strKeyfileText;
    QString m_strKeyfilePath;  // the last chosen keyfile, what the loader reads
    QString m_strPoolPath;     // the file the pool was built from: loaded or mounted
    SecretU16String m_strMasterPassword;
    int m_bSymbols = 1;
    int m_bHide = 0;

    // The pool's fingerprint and warning, for as long as it stays.
    FieldMark m_keyfileFingerprint;
    FieldMark m_keyfileWarning;

    // Made on first use, then only hidden and shown again; released by OnDestroy.
    CDlgEncrypt* m_pDlgEncrypt = nullptr;
    CDlgMount* m_pDlgMount = nullptr;

    QLineEdit* m_editKeyfile = nullptr;
    QLineEdit* m_editSiteName = nullptr;
    QLineEdit* m_editUsername = nullptr;
    QLineEdit* m_editMasterPassword = nullptr;
    CColorEdit* m_editResult = nullptr;
    QLabel* m_labelTextWarning = nullptr;
    SecretField* m_resultSecret = nullptr;          // owned by the result field
    SecretField* m_masterPasswordSecret = nullptr;  // owned by the master password field
    QComboBox* m_comboLength = nullptr;
    QCheckBox* m_checkSymbols = nullptr;
    QCheckBox* m_checkHide = nullptr;
    QPushButton* m_buttonMount = nullptr;
    QPushButton* m_buttonEncrypt = nullptr;
    QPushButton* m_buttonEmptyClipboard = nullptr;
    QPushButton* m_buttonExit = nullptr;
    QPushButton* m_buttonCopy = nullptr;
    QPushButton* m_buttonBrowse = nullptr;
    QPushButton* m_buttonPasteSite = nullptr;
    QPushButton* m_buttonPasteUsername = nullptr;

    // Clears what Copy put on the clipboard, later or at exit; owned by this window.
    ClipboardExpiry* m_clipboardExpiry = nullptr;

    // Owned by their fields.
    FieldMarkView* m_marksResult = nullptr;
    FieldMarkView* m_marksKeyfile = nullptr;
    FieldMarkView* m_marksSiteName = nullptr;
    FieldMarkView* m_marksUsername = nullptr;
    FieldMarkView* m_marksMasterPassword = nullptr;
};

}  // namespace tessaro
