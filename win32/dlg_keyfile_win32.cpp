#include "dlg_keyfile_win32.h"

#include <commdlg.h>
#include <shellapi.h>

#include "dialog_template_win32.h"
#include "engine_messages.h"
#include "field_text_win32.h"
#include "file_pickers_win32.h"
#include "input_limits.h"
#include "keyfile_workflow.h"
#include "utf8_path.h"
#include "win32_steps.h"
#include "window_texts_win32.h"
#include "windows_text.h"

namespace tessaro::win32 {

KeyfileDialog::KeyfileDialog(DialogLayout layout, const char* context, int fileField,
                             int browseButton)
    : layout_(layout), context_(context), fileField_(fileField), browseButton_(browseButton) {}

void KeyfileDialog::Run(HWND owner, const std::wstring& path) {
    if (m_strFile.empty()) m_strFile = path;
    const char* context = context_;
    const DialogTemplate dialog(
        layout_, Caption(),
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, WS_EX_ACCEPTFILES},
        [context](const DialogControl& control) { return ControlText(context, control); });
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner, Proc,
                            reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
}

INT_PTR CALLBACK KeyfileDialog::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<KeyfileDialog*>(lParam)->m_hWnd = window;
    }
    auto* self = reinterpret_cast<KeyfileDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    return self == nullptr ? FALSE : self->Handle(message, wParam, lParam);
}

INT_PTR KeyfileDialog::Handle(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SendDlgItemMessageW(m_hWnd, fileField_, EM_SETLIMITTEXT, kMaxPathLength, 0);
            for (const DialogControl& control : layout_.controls) {
                if (control.kind == ControlKind::PasswordEdit) {
                    SendDlgItemMessageW(m_hWnd, control.id, EM_SETLIMITTEXT, kMaxSealPasswordLength,
                                        0);
                }
            }
            Push();
            return TRUE;  // the first field of the tab order gets the focus
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                Pull();
                if (OnOk()) EndDialog(m_hWnd, IDOK);
            } else if (LOWORD(wParam) == IDCANCEL) {
                // The fields keep what they hold, for the next time.
                Pull();
                EndDialog(m_hWnd, IDCANCEL);
            } else if (LOWORD(wParam) == browseButton_ && HIWORD(wParam) == BN_CLICKED) {
                if (const auto path = PickFileToOpen(m_hWnd)) ChooseFile(*path);
            }
            return TRUE;
        case WM_DROPFILES: {
            const auto drop = reinterpret_cast<HDROP>(wParam);
            if (const auto path = SingleDroppedFile(drop)) ChooseFile(*path);
            DragFinish(drop);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

// Only the file field changes: what was typed into the password fields stays.
void KeyfileDialog::ChooseFile(const std::wstring& path) {
    m_strFile = path;
    SetDlgItemTextW(m_hWnd, fileField_, path.c_str());
}

std::wstring KeyfileDialog::FileText() const {
    return ReadField(GetDlgItem(m_hWnd, fileField_));
}

void KeyfileDialog::ReadSecret(int id, SecretU16String& into) const {
    ReadSecretField(GetDlgItem(m_hWnd, id), into);
}

void KeyfileDialog::WriteSecret(int id, const SecretU16String& text) const {
    SetDlgItemTextW(m_hWnd, id, reinterpret_cast<const wchar_t*>(text.str().c_str()));
}

CDlgEncrypt::CDlgEncrypt()
    : KeyfileDialog(EncryptDialogLayout(), kEncryptContext, encrypt_dialog::kIdSource,
                    encrypt_dialog::kIdBrowse) {}
CDlgEncrypt::~CDlgEncrypt() = default;

std::wstring CDlgEncrypt::Caption() const {
    return Text(WindowText::EncryptCaption);
}

void CDlgEncrypt::Pull() {
    m_strFile = FileText();
    ReadSecret(encrypt_dialog::kIdSealPassword, m_strSealPassword);
    ReadSecret(encrypt_dialog::kIdSealRetype, m_strSealRetype);
}

void CDlgEncrypt::Push() {
    SetDlgItemTextW(m_hWnd, encrypt_dialog::kIdSource, m_strFile.c_str());
    WriteSecret(encrypt_dialog::kIdSealPassword, m_strSealPassword);
    WriteSecret(encrypt_dialog::kIdSealRetype, m_strSealRetype);
}

bool CDlgEncrypt::OnOk() {
    const std::u16string_view file(reinterpret_cast<const char16_t*>(m_strFile.data()),
                                   m_strFile.size());
    const CryptRequestCheck check =
        CheckSealRequest(m_strSealPassword.view(), m_strSealRetype.view(), file);
    if (!CheckPassed(m_hWnd, check)) return false;
    // The host is appended to, so an existing file is as good as a new one and nothing asks
    // whether to replace it.
    const auto host = PickHostFile(m_hWnd);
    if (host) {
        WindowSealSteps steps(m_hWnd);
        const CryptResult sealed = SealWithReport(steps, m_strSealPassword.view(),
                                                  PathFromWide(m_strFile), PathFromWide(*host));
        // Said already; the dialog stays with what was typed, so that another host or keyfile
        // can be tried without typing the password twice again.
        if (!CryptSucceeded(sealed)) return false;
    }
    // Emptied after a seal and after a cancelled host picker: the dialog starts afresh next time.
    m_strFile.clear();
    m_strSealPassword.Wipe();
    m_strSealRetype.Wipe();
    Push();
    return true;
}

CDlgMount::CDlgMount(MountFn mount)
    : KeyfileDialog(MountDialogLayout(), kMountContext, mount_dialog::kIdFileName,
                    mount_dialog::kIdBrowse),
      m_mount(std::move(mount)) {}
CDlgMount::~CDlgMount() = default;

std::wstring CDlgMount::Caption() const {
    return Text(WindowText::MountCaption);
}

void CDlgMount::Pull() {
    m_strFile = FileText();
    ReadSecret(mount_dialog::kIdSealPassword, m_strSealPassword);
}

void CDlgMount::Push() {
    SetDlgItemTextW(m_hWnd, mount_dialog::kIdFileName, m_strFile.c_str());
    WriteSecret(mount_dialog::kIdSealPassword, m_strSealPassword);
}

bool CDlgMount::OnOk() {
    const std::u16string_view file(reinterpret_cast<const char16_t*>(m_strFile.data()),
                                   m_strFile.size());
    if (!CheckPassed(m_hWnd, CheckMountRequest(m_strSealPassword.view(), file))) return false;
    // A refused file has been said over this dialog, which stays with what was typed and the
    // focus on the file name, so that a mistyped name costs no second typing of the password.
    if (!m_mount(m_hWnd, m_strSealPassword, m_strFile)) {
        const HWND name = GetDlgItem(m_hWnd, mount_dialog::kIdFileName);
        SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
        SendMessageW(name, EM_SETSEL, 0, -1);
        return false;
    }
    m_strFile.clear();
    m_strSealPassword.Wipe();
    Push();
    return true;
}

}  // namespace tessaro::win32
