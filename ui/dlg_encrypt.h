// "Create an encrypted keyfile": a keyfile and a password typed twice; OK asks for the host file
// and seals the keyfile onto its end. The dialog seals by itself: it needs no pool.
#pragma once

#include "dlg_keyfile.h"

namespace tessaro {

class CDlgEncrypt : public CDlgKeyfile {
    Q_OBJECT

public:
    // `path` is the keyfile offered at first; `owner` is the main window.
    CDlgEncrypt(Shell& shell, QWidget* owner, const QString& path);
    ~CDlgEncrypt() override;

private:
    void OnBnClickedOk();

    QString m_strSource;
    QString m_strSealPassword;
    QString m_strSealRetype;

    QLineEdit* m_editSource = nullptr;
    QLineEdit* m_editSealPassword = nullptr;
    QLineEdit* m_editSealRetype = nullptr;
};

}  // namespace tessaro
