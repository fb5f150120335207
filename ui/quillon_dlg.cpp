#include "quillon_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "about_dlg.h"
#include "clipboard_expiry.h"
#include "color_edit.h"
#include "derivation.h"
#include "dialog_key_filter.h"
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "engine_messages.h"
#include "field_mark_view.h"
#include "file_drop.h"
#include "file_wait_box.h"
#include "form_marks.h"
#include "input_limits.h"
#include "keyfile.h"
#include "keyfile_consent.h"
#include "keyfile_crypter.h"
#include "main_form.h"
#include "master_password.h"
#include "program_info.h"
#include "qt_text.h"
#include "secret_field.h"
#include "secure_wipe.h"
#include "shell.h"
#include "wait_cursor.h"

namespace tessaro {

namespace {

QString Shown(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CQuillonDlg::CQuillonDlg(Shell& shell, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_shell(shell),
      m_dx(*this, shell),
      m_strKeyfileText(Words(TextId::KeyfilePlaceholder)) {
    setObjectName(QStringLiteral("mainDialog"));
    setWindowTitle(QString::fromLatin1(kProgramName));
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    // Room for the longest text at once, so that none of them is kept inside this object or
    // moved as it grows.
    for (SecretU16String* secret : {&m_strResultText, &m_strPassword, &m_strMasterPassword}) {
        secret->str().reserve(kMaxTextLength + 1);
    }
    m_strResultText.str().assign(U16View(Words(TextId::ResultPlaceholder)));
    BuildControls();
    m_resultSecret = new SecretField(*m_editResult);
    m_masterPasswordSecret = new SecretField(*m_editMasterPassword);
    BindFields();
    ConnectHandlers();
    auto* keys = new DialogKeyFilter(*this);  // owned by this window
    keys->SetEnterAction(m_editKeyfile, [this] { OnKeyfileFieldEnter(); });
    m_clipboardExpiry = new ClipboardExpiry(this);
    connect(m_clipboardExpiry, &ClipboardExpiry::SecondsLeftChanged, this,
            [this](int seconds) { m_marksResult->Show({ClipboardMark(seconds)}); });
    OnInitDialog();
}

QString CQuillonDlg::PoolPrompt() {
    return Words(TextId::PoolNotReady);
}

// The secret members wipe themselves; the fields' buffers go with their SecretFields.
CQuillonDlg::~CQuillonDlg() {
    m_clipboardExpiry->ClearIfOurs();
    OnDestroy();
    m_resultSecret->Clear();
    m_masterPasswordSecret->Clear();
}

QString CQuillonDlg::Password() const {
    return OwnCopy(m_strPassword.view());
}

// Pulled and pushed in this order.
void CQuillonDlg::BindFields() {
    m_dx.BindText(m_editSiteName, &m_strSiteName, FieldLimit(FormField::SiteName));
    // The result field is written directly and never read, so it has no row.
    m_dx.BindSecret(m_editMasterPassword, &m_strMasterPassword,
                    FieldLimit(FormField::MasterPassword));
    m_dx.BindText(m_editKeyfile, &m_strKeyfileText, FieldLimit(FormField::Keyfile));
    m_dx.BindCheck(m_checkSymbols, &m_bSymbols);
    // The length is read from the list itself when a password is derived.
    m_dx.BindCheck(m_checkHide, &m_bHide);
    m_dx.BindText(m_editUsername, &m_strUsername, FieldLimit(FormField::Username));
}

void CQuillonDlg::ConnectHandlers() {
    m_dx.Notify(m_editSiteName, &QLineEdit::textChanged, this, &CQuillonDlg::OnEnChangeSiteName);
    m_dx.Notify(m_editUsername, &QLineEdit::textChanged, this, &CQuillonDlg::OnEnChangeUsername);
    m_dx.Notify(m_editMasterPassword, &QLineEdit::textChanged, this,
                &CQuillonDlg::OnEnChangeMasterPassword);
    // The boxes act on their state, whoever changes it: a click, the keyboard, or a screen
    // reader's toggle action, which never raises `clicked`.
    m_dx.Notify(m_checkSymbols, &QCheckBox::toggled, this, &CQuillonDlg::OnBnClickedSymbols);
    m_dx.Notify(m_comboLength, &QComboBox::currentIndexChanged, this,
                &CQuillonDlg::OnCbnSelchangeLength);
    m_dx.Notify(m_checkHide, &QCheckBox::toggled, this, &CQuillonDlg::OnBnClickedHide);
    connect(m_buttonBrowse, &QPushButton::clicked, this, &CQuillonDlg::OnBnClickedBrowse);
    connect(m_buttonCopy, &QPushButton::clicked, this, &CQuillonDlg::OnBnClickedCopy);
    connect(m_buttonPasteSite, &QPushButton::clicked, this, &CQuillonDlg::OnBnClickedPasteSite);
    connect(m_buttonPasteUsername, &QPushButton::clicked, this,
            &CQuillonDlg::OnBnClickedPasteUsername);
    connect(m_buttonEmptyClipboard, &QPushButton::clicked, this,
            &CQuillonDlg::OnBnClickedEmptyClipboard);
    connect(m_buttonEncrypt, &QPushButton::clicked, this, &CQuillonDlg::OnBnClickedEncrypt);
    connect(m_buttonMount, &QPushButton::clicked, this, &CQuillonDlg::OnBnClickedMount);
    connect(m_buttonExit, &QPushButton::clicked, this, &CQuillonDlg::OnOK);
    ConnectCopyKeys();
}

// Fills the fields with their start values. Nothing is derived: the push raises no change
// notification, and the list is filled and selected with its signals blocked.
void CQuillonDlg::OnInitDialog() {
    Push();
    {
        const QSignalBlocker quiet(m_comboLength);
        for (int length = kMinPasswordLength; length <= kMaxPasswordLength; ++length) {
            m_comboLength->addItem(QString::number(length));
        }
        m_comboLength->setCurrentIndex(kStartLengthIndex);
    }
    m_resultSecret->SetText(m_strResultText.view());
    m_editKeyfile->setFocus(Qt::OtherFocusReason);
}

void CQuillonDlg::ShowResult(std::u16string_view text, bool password) {
    m_strResultText.Wipe();
    m_strResultText.str().assign(text);
    m_editResult->SetSpacesMarked(password);
    m_resultSecret->SetText(m_strResultText.view());
}

void CQuillonDlg::ShowPassword() {
    if (m_bHide) {
        ShowResult(kHiddenMask);
    } else {
        ShowResult(m_strPassword.view(), true);
    }
}

void CQuillonDlg::GeneratePassword() {
    const DerivationInput input{
        U16View(m_strSiteName), m_strMasterPassword.view(), U16View(m_strUsername),
        m_comboLength->currentIndex() + kMinPasswordLength, m_bSymbols != 0};
    // A master password the code page changes is refused (said under the fields): it would
    // hash like a simpler one.
    if (CheckMasterPassword(m_strMasterPassword.view()) != MasterPasswordStatus::Accepted) {
        m_strPassword.Wipe();
        ShowResult(std::u16string_view());
        return;
    }
    std::optional<std::string> password = tessaro::GeneratePassword(m_pool, input);
    if (!password) return;  // nothing typed at all: keep what is shown
    // Every character a pool holds is 7-bit ASCII, the same in any code page.
    m_strPassword.Wipe();
    m_strPassword.str().assign(password->begin(), password->end());
    SecureWipe(*password);
    ShowPassword();
}

// What a change of `input` leads to (ReactionTo). A pull stopped by an over-long field ends the
// handler, so no password is derived from stale fields.
void CQuillonDlg::OnInputChanged(FormInput input) {
    const FormReaction reaction = ReactionTo(input, m_pool.ready);
    if (reaction.pull && !Pull()) return;
    if (reaction.action == FormAction::Derive) {
        GeneratePassword();
    } else {
        ShowResult(U16View(PoolPrompt()));
    }
    Push();
    if (reaction.marks) ShowMarks();
}

void CQuillonDlg::DeriveOrPrompt() {
    OnInputChanged(FormInput::SiteName);
}

// Only the fingerprints go with a hidden field (MarksHiddenWithField); warnings always show.
void CQuillonDlg::ShowMarks() {
    const FormMarks marks =
        MarksOfForm({m_pool, m_keyfileWarning, m_keyfileFingerprint, m_strMasterPassword.view(),
                     U16View(m_strSiteName), U16View(m_strUsername), m_bHide != 0});
    m_marksKeyfile->Show(marks.keyfile);
    m_marksMasterPassword->Show(marks.masterPassword);
    m_marksSiteName->Show(marks.siteName);
    m_marksUsername->Show(marks.username);
    ShowTextWarnings();
}

// The master password's refusal first, then what the site name and username hash like.
void CQuillonDlg::ShowTextWarnings() {
    QStringList lines;
    for (const std::string& line : TextWarningsOfForm(
             m_strMasterPassword.view(), U16View(m_strSiteName), U16View(m_strUsername)))
        lines << QString::fromStdString(line);
    m_labelTextWarning->setText(lines.join(QLatin1Char('\n')));
    m_labelTextWarning->setVisible(!lines.isEmpty());
}

void CQuillonDlg::ShowPoolMarks(const std::vector<KeyfileWarning>& warnings) {
    m_keyfileFingerprint = KeyfileFingerprintMark(m_pool);
    m_keyfileWarning = KeyfileWarningMark(warnings);
}

void CQuillonDlg::OnEnChangeSiteName() {
    OnInputChanged(FormInput::SiteName);
}

void CQuillonDlg::OnEnChangeUsername() {
    OnInputChanged(FormInput::Username);
}

void CQuillonDlg::OnBnClickedSymbols() {
    OnInputChanged(FormInput::Symbols);
}

void CQuillonDlg::OnEnChangeMasterPassword() {
    OnInputChanged(FormInput::MasterPassword);
}

void CQuillonDlg::OnCbnSelchangeLength() {
    OnInputChanged(FormInput::Length);
}

void CQuillonDlg::ChooseKeyfile(const QString& path) {
    m_strKeyfilePath = path;
    m_strKeyfileText = Shown(ShownKeyfile(m_bHide != 0, U16View(path)));
    Push();
    LoadKeyfile();
}

// A refused file leaves the pool as it was: the earlier keyfile's tables, or none; the field
// names that pool's file again.
void CQuillonDlg::LoadKeyfile() {
    std::vector<KeyfileWarning> warnings;
    const bool loaded =
        RunLoad(m_shell, *this, m_strKeyfilePath, m_pool, warnings) == KeyfileStatus::Loaded;
    if (loaded) m_strPoolPath = m_strKeyfilePath;
    ShowPoolPath();
    if (!loaded) return;
    ShowPoolMarks(warnings);
    OnEnChangeSiteName();
}

void CQuillonDlg::ShowPoolPath() {
    m_strKeyfileText = m_strPoolPath.isEmpty()
                           ? Words(TextId::KeyfilePlaceholder)
                           : Shown(ShownKeyfile(m_bHide != 0, U16View(m_strPoolPath)));
    Push();
}

// Enter in the keyfile field loads the path typed or pasted there; the mask or the prompt it
// shows itself is no path.
void CQuillonDlg::OnKeyfileFieldEnter() {
    const QString typed = m_editKeyfile->text();
    if (typed.isEmpty() || typed == m_strKeyfileText) return;
    ChooseKeyfile(typed);
}

void CQuillonDlg::OnBnClickedBrowse() {
    const QString path = m_shell.GetOpenFileName(this, AllFilesFilter());
    if (!path.isEmpty()) ChooseKeyfile(path);
    activateWindow();
}

void CQuillonDlg::dragEnterEvent(QDragEnterEvent* event) {
    AcceptFileDrag(event);
}

void CQuillonDlg::dragMoveEvent(QDragMoveEvent* event) {
    AcceptFileDrag(event);
}

// Only a drop of exactly one local file chooses a keyfile. It is loaded once the drop is over, so
// the program the file came from is not kept waiting while an error message is up.
void CQuillonDlg::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = SingleDroppedFile(event);
    if (path) OpenKeyfile(*path);
}

void CQuillonDlg::OpenKeyfile(const QString& path) {
    QMetaObject::invokeMethod(
        this, [this, path] { ChooseKeyfile(path); }, Qt::QueuedConnection);
}

void CQuillonDlg::OnBnClickedHide() {
    if (!Pull()) return;
    ShowPassword();
    m_strKeyfileText = Shown(ShownKeyfile(m_bHide != 0, U16View(m_strPoolPath)));
    Push();
    ShowMarks();
}

// The Encrypt dialog offers the last chosen keyfile (even one that was refused) each time.
void CQuillonDlg::OnBnClickedEncrypt() {
    if (m_pDlgEncrypt == nullptr) {
        m_pDlgEncrypt = new CDlgEncrypt(m_shell, this, m_strKeyfilePath);
    } else {
        m_pDlgEncrypt->SetPath(m_strKeyfilePath);
        m_pDlgEncrypt->Push();
    }
    m_pDlgEncrypt->ShowOverOwner();
}

void CQuillonDlg::OnBnClickedMount() {
    if (m_pDlgMount == nullptr) m_pDlgMount = new CDlgMount(*this, m_shell, this);
    // A plain keyfile that holds no trailer is never offered: a seal password typed for it
    // would read the photo itself as a sealed keyfile.
    const bool offered = !m_strPoolPath.isEmpty() && MayHoldTrailer(ToFsPath(m_strPoolPath));
    m_pDlgMount->SetPath(offered ? m_strPoolPath : QString());
    m_pDlgMount->Push();
    m_pDlgMount->ShowOverOwner();
}

// A refused file leaves the pool as it was, so the password is derived again from the earlier
// pool, or the prompt is shown when there never was one.
CryptResult CQuillonDlg::Mount(QWidget& dialog, const QString& password, const QString& source) {
    std::vector<KeyfileWarning> warnings;
    const CryptResult mounted = RunMount(m_shell, dialog, password, source, m_pool, &warnings);
    if (CryptSucceeded(mounted)) {
        ShowPoolMarks(warnings);
        m_strPoolPath = source;  // the field names what the pool holds: the mounted file
        ShowPoolPath();
    }
    DeriveOrPrompt();
    return mounted;
}

// The dialogs go before the strings and the pool they work on.
void CQuillonDlg::OnDestroy() {
    delete m_pDlgEncrypt;
    m_pDlgEncrypt = nullptr;
    delete m_pDlgMount;
    m_pDlgMount = nullptr;
}

// Exit closes the window only when every field can be read; the close box closes it regardless.
void CQuillonDlg::OnOK() {
    if (Pull()) accept();
}

void CQuillonDlg::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const QAction* about = menu.addAction(Words(TextId::AboutMenuItem));
    if (menu.exec(event->globalPos()) == about) OnAboutBox();
}

void CQuillonDlg::OnAboutBox() {
    CAboutDlg box(m_shell, this);
    box.exec();
}

}  // namespace tessaro
