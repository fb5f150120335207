// The About box: the program's name and version and a link to the project page.
#pragma once

#include <QDialog>

namespace tessaro {

class Shell;

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    CAboutDlg(Shell& shell, QWidget* owner);
};

}  // namespace tessaro
