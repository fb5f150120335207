// The main window's controls, made from its table (MainDialogLayout) and wired to the dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "color_edit.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "field_mark_view.h"
#include "qt_text.h"
#include "quillon_dlg.h"

namespace tessaro {

void CQuillonDlg::BuildControls() {
    using namespace main_dialog;
    const DialogLayout layout = MainDialogLayout();
    const BuiltControls built = BuildDialogControls(*this, layout.controls, m_shell);
    const ControlMap& c = built.controls;
    m_editKeyfile = ControlAs<QLineEdit>(c, kIdKeyfile);
    m_editSiteName = ControlAs<QLineEdit>(c, kIdSiteName);
    m_editUsername = ControlAs<QLineEdit>(c, kIdUsername);
    m_editMasterPassword = ControlAs<QLineEdit>(c, kIdMasterPassword);
    m_editResult = ControlAs<CColorEdit>(c, kIdResult);
    m_comboLength = ControlAs<QComboBox>(c, kIdLength);
    m_checkSymbols = ControlAs<QCheckBox>(c, kIdSymbols);
    m_checkHide = ControlAs<QCheckBox>(c, kIdHide);
    m_buttonMount = ControlAs<QPushButton>(c, kIdMount);
    m_buttonEncrypt = ControlAs<QPushButton>(c, kIdEncrypt);
    m_buttonEmptyClipboard = ControlAs<QPushButton>(c, kIdEmptyClipboard);
    m_buttonExit = ControlAs<QPushButton>(c, kIdExit);
    m_buttonCopy = ControlAs<QPushButton>(c, kIdCopy);
    m_buttonBrowse = ControlAs<QPushButton>(c, kIdBrowse);
    m_buttonPasteSite = ControlAs<QPushButton>(c, kIdPasteSite);
    m_buttonPasteUsername = ControlAs<QPushButton>(c, kIdPasteUsername);
    LabelFields(*this, layout.labels);
    // Both show "Paste"; a screen reader says what each pastes into.
    m_buttonPasteSite->setAccessibleName(Words(TextId::PasteSiteName));
    m_buttonPasteUsername->setAccessibleName(Words(TextId::PasteUsername));
    setFixedSize(built.units.Size(layout.width, layout.height));
    // What the code page changes in the texts, in plain view under the fields (the marks say it
    // only in their tooltips); empty while nothing is changed.
    m_labelTextWarning = new QLabel(this);
    m_labelTextWarning->setObjectName(QStringLiteral("labelTextWarning"));
    m_labelTextWarning->setWordWrap(true);
    m_labelTextWarning->setTextFormat(Qt::PlainText);
    m_labelTextWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelTextWarning->setGeometry(built.units.Rect(35, 139, 412, 16));
    m_labelTextWarning->hide();
    // Marks at the trailing end of the fields, from the text inwards to the field's end.
    m_marksResult = new FieldMarkView(*m_editResult, {QStringLiteral("markClipboard")});
    m_marksKeyfile = new FieldMarkView(*m_editKeyfile, {QStringLiteral("markKeyfileWarning"),
                                                        QStringLiteral("markKeyfileFingerprint")});
    m_marksSiteName = new FieldMarkView(*m_editSiteName, {QStringLiteral("markSiteNameWarning")});
    m_marksUsername = new FieldMarkView(*m_editUsername, {QStringLiteral("markUsernameWarning")});
    m_marksMasterPassword =
        new FieldMarkView(*m_editMasterPassword, {QStringLiteral("markMasterPasswordWarning"),
                                                  QStringLiteral("markMasterPasswordFingerprint")});
}

}  // namespace tessaro
