// "Mount the keyfile": a sealed file and its password; OK builds the pool from the file.
#pragma once

#include "dlg_keyfile.h"

namespace tessaro {

class KeyfileCrypter;

class CDlgMount : public CDlgKeyfile {
    Q_OBJECT

public:
    // `owner` is the main window; `crypter` mounts into its pool (the main window itself).
    CDlgMount(KeyfileCrypter& crypter, Shell& shell, QWidget* owner);
    ~CDlgMount() override;

private:
    void OnBnClickedOk();

    KeyfileCrypter& m_crypter;
    QString m_strFileName;
    QString m_strSealPassword;

    QLineEdit* m_editFileName = nullptr;
    QLineEdit* m_editSealPassword = nullptr;
};

}  // namespace tessaro
