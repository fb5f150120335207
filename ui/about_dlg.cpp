#include "about_dlg.h"

#include <QPushButton>

#include "dialog_template.h"
#include "dialog_units.h"
#include "program_info.h"
#include "qt_text.h"

namespace tessaro {

CAboutDlg::CAboutDlg(Shell& shell, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(Words(TextId::AboutTitle, {kProgramName}));
    using namespace about_dialog;
    const DialogLayout layout = AboutDialogLayout();
    const BuiltControls built = BuildDialogControls(*this, layout.controls, shell);
    const ControlMap& controls = built.controls;
    // The guide's path is long and says little: the link names what it opens, as the main
    // window's does.
    ControlAs<QAbstractButton>(controls, kIdLink)->setText(UserGuideCaption());
    connect(ControlAs<QPushButton>(controls, kIdOk), &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(built.units.Size(layout.width, layout.height));
}

}  // namespace tessaro
