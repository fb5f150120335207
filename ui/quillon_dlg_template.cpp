// The main window's controls: kinds, texts and places in dialog units, in tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>

#include "color_edit.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "field_mark_view.h"
#include "quillon_dlg.h"

namespace tessaro {

namespace {

// The places in the table have to fit inside this size. The bottom row's buttons are 77 wide and
// start 80 apart (132, 212, 292, 372), so the last ends at 449 of 457; they end at 156 + 19 = 175
// of 180.
constexpr int kDialogWidth = 457;
constexpr int kDialogHeight = 180;

// An id ties a row of kMainTemplate to its lookup in BuildControls, so both must use the same one.
// The numbers do not order anything: the keyfile's 1009 comes before the site name's 1001 in the
// table. Static texts share -1, as they are not looked up by id.
enum ControlId {
    kIdExit = 1,
    kIdPasteUsername = 1000,
    kIdSiteName = 1001,
    kIdPasteSite = 1002,
    kIdResult = 1003,
    kIdCopy = 1004,
    kIdLink = 1007,
    kIdKeyfile = 1009,
    kIdBrowse = 1010,
    kIdSymbols = 1011,
    kIdLength = 1012,
    kIdMasterPassword = 1013,
    kIdHide = 1014,
    kIdEmptyClipboard = 1015,
    kIdUsername = 1016,
    kIdEncrypt = 1018,
    kIdMount = 1024,
};

using K = ControlKind;

// clang-format off
constexpr std::array<DialogControl, 25> kMainTemplate = {{
    {kIdKeyfile, K::Edit, "", 141, 30, 232, 14, "editKeyfile"},
    {kIdSiteName, K::Edit, "", 141, 46, 232, 14, "editSiteName"},
    {kIdUsername, K::Edit, "", 141, 62, 232, 14, "editUsername"},
    {kIdMasterPassword, K::PasswordEdit, "", 141, 78, 232, 14, "editMasterPassword"},
    {kIdResult, K::ColorEdit, "", 141, 94, 232, 14, "editResult"},
    {kIdLength, K::DropList, "", 141, 111, 97, 30, "comboLength"},
    {kIdSymbols, K::CheckBox, "&Include symbols( e.g. @#$! )", 141, 125, 113, 14, "checkSymbols"},
    {kIdHide, K::CheckBox, "&Hide Keyfile and password field", 258, 125, 113, 14, "checkHide"},
    {kIdMount, K::PushButton, "&Mount...", 212, 156, 77, 19, "buttonMount"},
    {kIdEncrypt, K::PushButton, "&Encrypt Keyfile...", 132, 156, 77, 19, "buttonEncrypt"},
    {kIdEmptyClipboard, K::PushButton, "Empty &Clipboard", 292, 156, 77, 19, "buttonEmptyClipboard"},
    {kIdLink, K::Link, "", 7, 161, 109, 14, "linkHome"},
    {kIdExit, K::DefaultButton, "E&xit", 372, 156, 77, 19, "buttonExit"},
    {kIdCopy, K::PushButton, "&Copy", 377, 94, 50, 14, "buttonCopy"},
    {kIdBrowse, K::PushButton, "&Browse...", 377, 30, 50, 14, "buttonBrowse"},
    {kIdPasteSite, K::PushButton, "&Paste", 377, 46, 50, 14, "buttonPasteSite"},
    {kIdPasteUsername, K::PushButton, "Pa&ste", 377, 62, 50, 14, "buttonPasteUsername"},
    {-1, K::Static, "Application/Website's name:", 35, 49, 94, 8, "labelSiteName"},
    {-1, K::Static, "Your new password:", 35, 97, 68, 8, "labelResult"},
    {-1, K::Static,
     "Create the password for a website or application using its name and the keyfile you selected:",
     35, 17, 310, 8, "labelIntro"},
    {-1, K::Static, "Keyfile to build the tabula recta:", 35, 33, 105, 8, "labelKeyfile"},
    {-1, K::Static, "Password length( 6 - 64 ):", 35, 113, 87, 8, "labelLength"},
    {-1, K::Static, "Master password( optional ):", 35, 81, 96, 8, "labelMasterPassword"},
    {-1, K::Static, "Miscellaneous:", 35, 128, 49, 8, "labelMiscellaneous"},
    {-1, K::Static, "Username( optional ):", 35, 65, 73, 8, "labelUsername"},
}};
// clang-format on

constexpr std::array<FieldLabel, 6> kMainLabels = {{
    {"labelKeyfile", "editKeyfile"},
    {"labelSiteName", "editSiteName"},
    {"labelUsername", "editUsername"},
    {"labelMasterPassword", "editMasterPassword"},
    {"labelResult", "editResult"},
    {"labelLength", "comboLength"},
}};

}  // namespace

// Has to run before BindFields and ConnectHandlers, which hand the pointers set here to the data
// exchange and to connect.
void CQuillonDlg::BuildControls() {
    // The table's length is written out as 25: one row too many does not compile, but one too few
    // leaves a default-filled row at the end that is passed on like the others.
    const BuiltControls built = BuildDialogControls(*this, kMainTemplate, m_shell);
    const ControlMap& c = built.controls;
    // The type asked for has to suit the row's kind; Edit and PasswordEdit rows are both taken as
    // QLineEdit.
    m_editKeyfile = ControlAs<QLineEdit>(c, kIdKeyfile);
    m_editSiteName = ControlAs<QLineEdit>(c, kIdSiteName);
    m_editUsername = ControlAs<QLineEdit>(c, kIdUsername);
    m_editMasterPassword = ControlAs<QLineEdit>(c, kIdMasterPassword);
    m_editResult = ControlAs<CColorEdit>(c, kIdResult);
    // Still empty here: OnInitDialog adds the lengths. GeneratePassword takes the length as the
    // index plus kMinPasswordLength, so the first entry must be the minimum. The range in the
    // label's text is typed by hand and does not follow the constants.
    m_comboLength = ControlAs<QComboBox>(c, kIdLength);
    // The boxes get their start states from m_bSymbols and m_bHide with the first Push, not from
    // the table.
    m_checkSymbols = ControlAs<QCheckBox>(c, kIdSymbols);
    m_checkHide = ControlAs<QCheckBox>(c, kIdHide);
    m_buttonMount = ControlAs<QPushButton>(c, kIdMount);
    m_buttonEncrypt = ControlAs<QPushButton>(c, kIdEncrypt);
    m_buttonEmptyClipboard = ControlAs<QPushButton>(c, kIdEmptyClipboard);
    m_buttonExit = ControlAs<QPushButton>(c, kIdExit);
    m_buttonCopy = ControlAs<QPushButton>(c, kIdCopy);
    m_buttonBrowse = ControlAs<QPushButton>(c, kIdBrowse);
    // The two Paste buttons differ in their access keys: P for the site name, S for the username.
    m_buttonPasteSite = ControlAs<QPushButton>(c, kIdPasteSite);
    m_buttonPasteUsername = ControlAs<QPushButton>(c, kIdPasteUsername);
    // The pairs in kMainLabels go by the object names in the table's last column, so a renamed
    // control must be renamed in both. The check boxes carry their own text and have no pair.
    LabelFields(*this, kMainLabels);
    // Both show "Paste"; a screen reader says what each pastes into.
    m_buttonPasteSite->setAccessibleName(QStringLiteral("Paste the application or website's name"));
    m_buttonPasteUsername->setAccessibleName(QStringLiteral("Paste the username"));
    // The controls have fixed places, so the window cannot be resized. The same units that came
    // with the controls convert its size to pixels.
    setFixedSize(built.units.Size(kDialogWidth, kDialogHeight));
    // Marks at the trailing end of the fields, from the text inwards to the field's end.
    m_marksResult = new FieldMarkView(*m_editResult, {QStringLiteral("markClipboard")});
    // The order of the names matches the order in which ShowMarks passes the marks: the warning
    // first, then the fingerprint. Swapping one without the other would put each mark under the
    // other's name.
    m_marksKeyfile = new FieldMarkView(*m_editKeyfile, {QStringLiteral("markKeyfileWarning"),
                                                        QStringLiteral("markKeyfileFingerprint")});
    m_marksSiteName = new FieldMarkView(*m_editSiteName, {QStringLiteral("markSiteNameWarning")});
    m_marksUsername = new FieldMarkView(*m_editUsername, {QStringLiteral("markUsernameWarning")});
    m_marksMasterPassword =
        new FieldMarkView(*m_editMasterPassword, {QStringLiteral("markMasterPasswordWarning"),
                                                  QStringLiteral("markMasterPasswordFingerprint")});
}

}  // namespace tessaro
