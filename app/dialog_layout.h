// The dialogs' controls as tables in dialog units: kind, control ID, text, place and name, in tab
// order. Every window is built from these same tables (a Win32 dialog template, Qt widgets), so
// the dialogs look and tab alike in each.
#pragma once

#include <span>

// A window text marked for the translators' tools: the English source text in the context of the
// dialog that shows it. The text itself is the ID each window looks its translation up by. (Qt
// defines the same macro, the same way.)
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tessaro {

enum class ControlKind {
    Edit,          // single line, horizontal scrolling
    PasswordEdit,  // the same, typed characters masked
    ColorEdit,     // the result field (CColorEdit)
    DropList,      // a drop-down list, no typing
    CheckBox,
    PushButton,
    DefaultButton,  // the dialog's default push button
    Link,           // opens the project page
    Static,         // a text label
};

struct DialogControl {
    int id;  // -1 for texts no code refers to
    ControlKind kind;
    // English, marked with QT_TRANSLATE_NOOP in the context of the dialog's class, and shown
    // translated for the user's language.
    const char* text;
    int x, y, width, height;  // dialog units
    const char* name;         // object name, so tests and tools can find the widget
};

// A text label and the field it names: the label becomes the field's buddy, which is how screen
// readers learn the field's name (and on Linux the labelled-by relation).
struct FieldLabel {
    const char* label;  // object names
    const char* field;
};

struct DialogLayout {
    int width, height;  // dialog units
    std::span<const DialogControl> controls;
    std::span<const FieldLabel> labels;
};

// The control IDs each dialog's code refers to.
namespace main_dialog {
enum ControlId : int {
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
}  // namespace main_dialog

namespace encrypt_dialog {
enum ControlId : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdSource = 1019,
    kIdBrowse = 1020,
    kIdSealPassword = 1021,
    kIdSealRetype = 1022,
};
}  // namespace encrypt_dialog

namespace mount_dialog {
enum ControlId : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdBrowse = 1025,
    kIdFileName = 1026,
    kIdSealPassword = 1027,
};
}  // namespace mount_dialog

namespace about_dialog {
enum ControlId : int {
    kIdOk = 1,
    kIdLink = 1007,
};
}  // namespace about_dialog

// The program's window (texts in the context "tessaro::CQuillonDlg").
DialogLayout MainDialogLayout();
// "Create an encrypted keyfile" ("tessaro::CDlgEncrypt").
DialogLayout EncryptDialogLayout();
// "Mount the keyfile" ("tessaro::CDlgMount"); the password comes before the file name in the tab
// order: the file is usually filled in already.
DialogLayout MountDialogLayout();
// The About box ("tessaro::CAboutDlg").
DialogLayout AboutDialogLayout();

}  // namespace tessaro
