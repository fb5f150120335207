/*
 * Holds the main, encrypt, mount and About dialogs as constant tables and hands each out as a
 * DialogLayout. A namespace per dialog keeps its size, its controls in tab order and, except for
 * About, the pairs of label and field; one function then bundles them into two numbers and two
 * spans. The spans point into tables that last as long as the program, so a caller may keep a
 * layout but does not own the controls. No position is computed here: moving or resizing a control
 * means editing its row, and often its neighbours' rows as well.
 */
#include "dialog_layout.h"

#include <array>

namespace tessaro {

namespace {

using K = ControlKind;

}  // namespace

namespace main_table {
namespace {

using namespace main_dialog;

// The size has to enclose the table below: the Exit button ends at 372 + 77 = 449 of 457 across
// and at 156 + 19 = 175 of 180 down. The field rows step by 16 from 30 to 94, and their labels
// start 3 lower, which centres 8 units of text on a field 14 high.
constexpr int kMainWidth = 457;
// The drop list's 30 units run from 111 to 141, across the check boxes at 125, because a combo
// box's height in a Win32 template includes its opened list. "&Paste" and "Pa&ste" differ only in
// their mnemonic, yet they are two texts to translate, since the exact source text is the lookup
// ID.
constexpr int kMainHeight = 180;

// clang-format off
constexpr std::array<DialogControl, 25> kMainTemplate = {{
    {kIdKeyfile, K::Edit, "", 141, 30, 232, 14, "editKeyfile"},
    {kIdSiteName, K::Edit, "", 141, 46, 232, 14, "editSiteName"},
    {kIdUsername, K::Edit, "", 141, 62, 232, 14, "editUsername"},
    {kIdMasterPassword, K::PasswordEdit, "", 141, 78, 232, 14, "editMasterPassword"},
    {kIdResult, K::ColorEdit, "", 141, 94, 232, 14, "editResult"},
    {kIdLength, K::DropList, "", 141, 111, 97, 30, "comboLength"},
    {kIdSymbols, K::CheckBox, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Include symbols( e.g. @#$! )"), 141, 125, 113, 14, "checkSymbols"},
    {kIdHide, K::CheckBox, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Hide Keyfile and password field"), 258, 125, 113, 14, "checkHide"},
    {kIdMount, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Mount..."), 212, 156, 77, 19, "buttonMount"},
    {kIdEncrypt, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Encrypt Keyfile..."), 132, 156, 77, 19, "buttonEncrypt"},
    {kIdEmptyClipboard, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Empty &Clipboard"), 292, 156, 77, 19, "buttonEmptyClipboard"},
    {kIdLink, K::Link, "", 7, 161, 109, 14, "linkHome"},
    {kIdExit, K::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "E&xit"), 372, 156, 77, 19, "buttonExit"},
    {kIdCopy, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Copy"), 377, 94, 50, 14, "buttonCopy"},
    {kIdBrowse, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Browse..."), 377, 30, 50, 14, "buttonBrowse"},
    {kIdPasteSite, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "&Paste"), 377, 46, 50, 14, "buttonPasteSite"},
    {kIdPasteUsername, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Pa&ste"), 377, 62, 50, 14, "buttonPasteUsername"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Application/Website's name:"), 35, 49, 104, 8, "labelSiteName"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Your new password:"), 35, 97, 104, 8, "labelResult"},
    {-1, K::Static,
     QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Create the password for a website or application using its name and the keyfile you selected:"),
     35, 17, 412, 8, "labelIntro"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Keyfile to build the tabula recta:"), 35, 33, 105, 8, "labelKeyfile"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Password length( 6 - 64 ):"), 35, 113, 104, 8, "labelLength"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Master password( optional ):"), 35, 81, 104, 8, "labelMasterPassword"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Miscellaneous:"), 35, 128, 104, 8, "labelMiscellaneous"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CQuillonDlg", "Username( optional ):"), 35, 65, 104, 8, "labelUsername"},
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
}  // namespace main_table

DialogLayout MainDialogLayout() {
    using namespace main_table;
    // The arrays turn into spans here and bring their lengths along, 25 controls and 6 labels.
    // They must stay at namespace scope: spans over local arrays would dangle after the return.
    return {kMainWidth, kMainHeight, kMainTemplate, kMainLabels};
}

namespace encrypt_table {
namespace {

using namespace encrypt_dialog;

// The dialogs reuse ID names with different values: kIdBrowse is 1020 here, 1010 in the main
// window and 1025 in the mount dialog. That is why each using-directive stays inside its own
// table's namespace; with two sets in one scope such a name would be ambiguous.
constexpr int kEncryptWidth = 303;
constexpr int kEncryptHeight = 109;

// The count is part of the type. An eleventh row does not compile until the count is raised, but
// removing a row without lowering it leaves a zeroed entry at the end, with ID 0, the kind Edit
// and null text and name, which a loop over the controls would still reach.
constexpr std::array<DialogControl, 10> kEncryptTemplate = {{
    {kIdSource, K::Edit, "", 88, 33, 141, 14, "editSource"},
    {kIdSealPassword, K::PasswordEdit, "", 88, 49, 141, 14, "editPassword"},
    {kIdSealRetype, K::PasswordEdit, "", 88, 65, 141, 14, "editRetype"},
    {kIdOk, K::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "OK"), 134, 88, 74, 14,
     "buttonOk"},
    {kIdCancel, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Cancel"), 212, 88, 74, 14,
     "buttonCancel"},
    {kIdBrowse, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Browse..."), 233, 33, 50,
     14, "buttonBrowse"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Source file:"), 17, 34, 69, 8,
     "labelSource"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Password:"), 17, 52, 69, 8,
     "labelPassword"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Re-type password:"), 17, 69, 69, 8,
     "labelRetype"},
    {-1, K::Static,
     QT_TRANSLATE_NOOP("tessaro::CDlgEncrypt", "Encrypt the keyfile with AES-256 algorithm:"), 17,
     16, 276, 8, "labelIntro"},
}};

// The labels stand after the fields in the control table, so their position there cannot tell
// which field they name; these pairs do, by object name. Nothing here checks the spelling, so
// renaming a control means renaming it in both tables. labelIntro names no field and has no pair.
constexpr std::array<FieldLabel, 3> kEncryptLabels = {{
    {"labelSource", "editSource"},
    {"labelPassword", "editPassword"},
    {"labelRetype", "editRetype"},
}};

}  // namespace
}  // namespace encrypt_table

DialogLayout EncryptDialogLayout() {
    using namespace encrypt_table;
    return {kEncryptWidth, kEncryptHeight, kEncryptTemplate, kEncryptLabels};
}

namespace mount_table {
namespace {

using namespace mount_dialog;

// The intro text is the widest reach, 20 + 245 = 265 of 273; Cancel ends at 186 + 68 = 254.
constexpr int kMountWidth = 273;
constexpr int kMountHeight = 91;

// Rows follow the tab order, not the place on screen: the password at y 48 precedes the file name
// at y 32, and Browse comes after Cancel although it sits beside the file name. Sorting the rows
// by position would change how Tab moves.
constexpr std::array<DialogControl, 8> kMountTemplate = {{
    {kIdSealPassword, K::PasswordEdit, "", 72, 48, 127, 14, "editPassword"},
    {kIdFileName, K::Edit, "", 72, 32, 127, 14, "editFileName"},
    {kIdOk, K::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "OK"), 112, 70, 68, 14,
     "buttonOk"},
    {kIdCancel, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Cancel"), 186, 70, 68, 14,
     "buttonCancel"},
    {kIdBrowse, K::PushButton, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Browse..."), 201, 32, 50,
     14, "buttonBrowse"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Password:"), 20, 51, 51, 8,
     "labelPassword"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Filename:"), 20, 34, 51, 8,
     "labelFileName"},
    {-1, K::Static, QT_TRANSLATE_NOOP("tessaro::CDlgMount", "Decrypt an existing key file:"), 20,
     17, 245, 8, "labelIntro"},
}};

// A pair holds only within its own dialog: labelPassword and editPassword are also names in the
// encrypt dialog.
constexpr std::array<FieldLabel, 2> kMountLabels = {{
    {"labelFileName", "editFileName"},
    {"labelPassword", "editPassword"},
}};

}  // namespace
}  // namespace mount_table

DialogLayout MountDialogLayout() {
    using namespace mount_table;
    return {kMountWidth, kMountHeight, kMountTemplate, kMountLabels};
}

namespace about_table {
namespace {

using namespace about_dialog;

constexpr int kAboutWidth = 267;
constexpr int kAboutHeight = 63;

// clang-format off
constexpr std::array<DialogControl, 3> kAboutTemplate = {{
    {-1, ControlKind::Static, QT_TRANSLATE_NOOP("tessaro::CAboutDlg", "Tessaro Generator, Version 1.0"), 42, 14, 114, 8, "labelVersion"},
    {kIdLink, ControlKind::Link, "", 108, 25, 153, 14, "linkHome"},
    {kIdOk, ControlKind::DefaultButton, QT_TRANSLATE_NOOP("tessaro::CAboutDlg", "OK"), 179, 42, 50, 14, "buttonOk"},
}};
// clang-format on

}  // namespace
}  // namespace about_table

DialogLayout AboutDialogLayout() {
    using namespace about_table;
    // No control here takes typed input, so the label span is empty and code that walks it must
    // accept a size of zero.
    return {kAboutWidth, kAboutHeight, kAboutTemplate, {}};
}

}  // namespace tessaro
