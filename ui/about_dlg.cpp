/*
 * Builds the About box from a constant table of three controls. BuildDialogControls turns the
 * table into widgets, which the constructor then finds by their ids to set the link's text and
 * connect the OK button. The units returned by the same build convert the box's size.
 */
#include "about_dlg.h"

#include <QPushButton>
#include <array>

#include "dialog_template.h"
#include "dialog_units.h"
#include "program_info.h"

namespace tessaro {

namespace {

// In the table's dialog units, not pixels; the constructor converts both.
constexpr int kAboutWidth = 267;
constexpr int kAboutHeight = 63;
constexpr int kIdOk = 1;
constexpr int kIdLink = 1007;

// clang-format off
constexpr std::array<DialogControl, 3> kAboutTemplate = {{
    {-1, ControlKind::Static, QT_TRANSLATE_NOOP("tessaro::CAboutDlg", "Tessaro Generator, Version 1.0"), 42, 14, 114, 8, "labelVersion"},
    {kIdLink, ControlKind::Link, "", 108, 25, 153, 14, "linkHome"},
    {kIdOk, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CAboutDlg", "OK"), 179, 42, 50, 14, "buttonOk"},
}};
// clang-format on

}  // namespace

// CustomizeWindowHint switches off the default title bar buttons, so only the hints named here
// apply.
CAboutDlg::CAboutDlg(Shell& shell, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About %1").arg(QString::fromLatin1(kProgramName)));
    const BuiltControls built = BuildDialogControls(*this, kAboutTemplate, shell);
    const ControlMap& controls = built.controls;
    // Here the link shows the whole address: the box has room for it.
    ControlAs<QAbstractButton>(controls, kIdLink)->setText(HomePageUrl());
    connect(ControlAs<QPushButton>(controls, kIdOk), &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(built.units.Size(kAboutWidth, kAboutHeight));
}

}  // namespace tessaro
