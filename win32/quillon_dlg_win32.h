// The program's window on Windows: a dialog built from app/'s main table, the keyfile, the three
// texts, the length and the two check boxes in, the password out, derived again on every change.
#pragma once

// clang-format off
#include <windows.h>  // first: the other Windows headers need its types
#include <shellapi.h>
// clang-format on

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clipboard_policy.h"
#include "dialog_key_rules.h"
#include "field_mark.h"
#include "keyfile_warnings.h"
#include "main_form.h"
#include "secure_wipe.h"
#include "tabula_recta.h"

namespace tessaro::win32 {

class CDlgEncrypt;
class FieldMarkView;
class CDlgMount;
class WindowsClipboard;

class CQuillonDlg {
public:
    explicit CQuillonDlg(std::wstring commandLineKeyfile);
    ~CQuillonDlg();
    CQuillonDlg(const CQuillonDlg&) = delete;
    CQuillonDlg& operator=(const CQuillonDlg&) = delete;

    // Creates the window and runs it until it closes; the process ends after it.
    int DoModal(HINSTANCE instance);
    // Creates the window without running it (the tests drive it); nullptr when it failed.
    HWND Create(HINSTANCE instance);
    // The key and mouse rules every message of the window passes first; true when one is dropped.
    bool PreTranslateMessage(MSG& msg);

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void OnInitDialog();
    void OnCommand(int id, int code);
    void OnSysCommand(WPARAM id, LPARAM parameter);
    void OnDropFiles(HDROP drop);
    void OnTimer();
    void OnDestroy();

    bool Pull();
    void Push();
    void ChooseKeyfile(const std::wstring& path);
    // Loads m_strKeyfilePath into the pool; false (said in a box) when it was refused.
    bool LoadKeyfile();
    void GeneratePassword();
    void OnInputChanged(FormInput input);
    void DeriveOrPrompt();
    void ShowMarks();
    void ShowTextWarnings();
    // The pool's marks, worked out when the pool changes.
    void AssessPool(const std::vector<KeyfileWarning>& warnings);
    // `password` when the text is the password itself (its spaces are marked).
    void ShowResult(std::wstring_view text, bool password = false);

    void OnBnClickedBrowse();
    void OnBnClickedHide();
    void OnBnClickedCopy();
    void PasteInto(SecretU16String& member);
    void OnBnClickedEmptyClipboard();
    void OnBnClickedEncrypt();
    void OnBnClickedMount();
    // The mount behind the Mount dialog: mounts `file` into the pool, then derives again.
    bool Mount(HWND dialog, const SecretU16String& password, const std::wstring& file);

    std::wstring FieldText(int id) const;
    void SetFieldText(int id, const wchar_t* text);

    HWND m_hWnd = nullptr;
    HICON m_hIcon = nullptr;
    HBRUSH m_brResult = nullptr;
    HWND m_textWarning = nullptr;  // the code page's changes, under the fields
    bool m_pushing = false;  // change notifications while the fields are written are not the user's
    std::wstring m_commandLineKeyfile;

    Pool m_pool;
    LockedSecret m_poolLocked{&m_pool, sizeof m_pool};

    SecretU16String m_strSiteName;
    SecretU16String m_strUsername;
    SecretU16String m_strMasterPassword;
    SecretU16String m_strPassword;
    std::wstring m_strResultText;
    std::wstring m_strKeyfileText;
    std::wstring m_strKeyfilePath;
    int m_bSymbols = 1;
    int m_bHide = 0;
    int m_length = kMinPasswordLength + kStartLengthIndex;
    // The pool's fingerprint and warning, for as long as it stays.
    FieldMark m_keyfileFingerprint;
    FieldMark m_keyfileWarning;
    std::unique_ptr<FieldMarkView> m_marksKeyfile;
    std::unique_ptr<FieldMarkView> m_marksSiteName;
    std::unique_ptr<FieldMarkView> m_marksUsername;
    std::unique_ptr<FieldMarkView> m_marksMasterPassword;
    std::unique_ptr<FieldMarkView> m_marksResult;

    DialogKeyRules m_keyRules;
    HWND m_rememberedEdit = nullptr;
    // Made on first use; they keep what their fields hold between openings.
    std::unique_ptr<CDlgEncrypt> m_pDlgEncrypt;
    std::unique_ptr<CDlgMount> m_pDlgMount;
    std::unique_ptr<WindowsClipboard> m_clipboard;
    std::unique_ptr<ClipboardExpiryPolicy> m_clipboardExpiry;
};

}  // namespace tessaro::win32
