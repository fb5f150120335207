// The Encrypt and Mount dialogs on Windows: a file, a password (typed twice to seal), OK runs the
// seal or the mount workflow of app/. Each is made on first use and keeps what its fields hold
// between openings, as the window's other dialogs do.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "dialog_layout.h"
#include "sealed_keyfile.h"
#include "secure_wipe.h"
#include "tabula_recta.h"

namespace tessaro::win32 {

class KeyfileDialog {
public:
    virtual ~KeyfileDialog() = default;
    // Runs the dialog modally over `owner`, its file field showing `path` when it is empty.
    void Run(HWND owner, const std::wstring& path);

protected:
    KeyfileDialog(DialogLayout layout, const char* context, int fileField, int browseButton);
    virtual std::wstring Caption() const = 0;
    // OK: true ends the dialog.
    virtual bool OnOk() = 0;
    // The password fields, in the order they are wiped.
    virtual void Pull() = 0;
    virtual void Push() = 0;

    std::wstring FileText() const;
    void ReadSecret(int id, SecretU16String& into) const;
    void WriteSecret(int id, const SecretU16String& text) const;

    HWND m_hWnd = nullptr;
    std::wstring m_strFile;

private:
    static INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void ChooseFile(const std::wstring& path);

    DialogLayout layout_;
    const char* context_;
    int fileField_;
    int browseButton_;
};

class CDlgEncrypt final : public KeyfileDialog {
public:
    CDlgEncrypt();
    ~CDlgEncrypt() override;

private:
    std::wstring Caption() const override;
    bool OnOk() override;
    void Pull() override;
    void Push() override;

    SecretU16String m_strSealPassword;
    SecretU16String m_strSealRetype;
};

class CDlgMount final : public KeyfileDialog {
public:
    // `mount` mounts the file with the password into the window's pool and says what happened;
    // it returns whether the pool was rebuilt.
    using MountFn =
        std::function<bool(HWND dialog, const SecretU16String& password, const std::wstring& file)>;
    explicit CDlgMount(MountFn mount);
    ~CDlgMount() override;

private:
    std::wstring Caption() const override;
    bool OnOk() override;
    void Pull() override;
    void Push() override;

    MountFn m_mount;
    SecretU16String m_strSealPassword;
};

}  // namespace tessaro::win32
