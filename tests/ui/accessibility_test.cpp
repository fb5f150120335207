// What a screen reader learns of each window: every control reached with Tab, in order, with its
// role and a name of its own, asked through Qt's accessibility interfaces as a reader's bridge
// asks them.
#include <QAccessible>

#include "dialog_fixture.h"
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "program_info.h"

namespace tessaro::test {
namespace {

// One stop on the Tab path. The accessible name is a QString because it may be computed at run
// time, as the link's caption is.
struct Expected {
    const char* object;
    QAccessible::Role role;
    QString name;
};

// Walks the focus chain of `window` from its focused control with Tab, checking each control's
// object name, role and accessible name; names must also differ from one another.
void ExpectTabOrderNames(QWidget* window, const std::vector<Expected>& expected) {
    // Holds the names met in this walk only, so "OK" or "Browse..." may appear again in another
    // window.
    QStringList names;
    for (const Expected& e : expected) {
        QWidget* focus = QApplication::focusWidget();
        // A failed ASSERT leaves just this helper, not the test that called it; here it also
        // guards the uses of `focus` below.
        ASSERT_NE(focus, nullptr);
        // Catches a walk that starts in another window, or a Tab that leads out of this one.
        ASSERT_EQ(focus->window(), window);
        EXPECT_EQ(focus->objectName().toStdString(), e.object);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(focus);
        ASSERT_NE(control, nullptr) << e.object;
        EXPECT_EQ(control->role(), e.role) << e.object;
        const QString name = control->text(QAccessible::Name);
        EXPECT_EQ(name.toStdString(), e.name.toStdString()) << e.object;
        EXPECT_FALSE(names.contains(name)) << e.object << " repeats " << name.toStdString();
        names << name;
        // The key goes to the control that has the focus, and the next round reads where it
        // landed. A missing or extra control therefore shows up as a mismatch at that stop and
        // usually at those after it.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // There is one Tab for each entry, so six entries end on the sixth Tab back at the first
    // control. This proves that the list is the whole cycle, with no unlisted control after the
    // last. `expected` must not be empty.
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), expected.front().object);
}

TEST_F(DialogTest, MainWindowControlsAreNamedForScreenReaders) {
    constexpr auto Text = QAccessible::EditableText;
    constexpr auto Button = QAccessible::Button;
    constexpr auto Check = QAccessible::CheckBox;
    LoadKeyfile();
    Edit("editKeyfile")->setFocus();
    ExpectTabOrderNames(dialog_.get(),
                        {{"editKeyfile", Text, "Keyfile to build the tabula recta:"},
                         {"editSiteName", Text, "Application/Website's name:"},
                         {"editUsername", Text, "Username( optional ):"},
                         {"editMasterPassword", Text, "Master password( optional ):"},
                         {"editResult", Text, "Your new password:"},
                         {"comboLength", QAccessible::ComboBox, "Password length( 6 - 64 ):"},
                         {"checkSymbols", Check, "Include symbols( e.g. @#$! )"},
                         {"checkHide", Check, "Hide Keyfile and password field"},
                         {"buttonMount", Button, "Mount..."},
                         {"buttonEncrypt", Button, "Encrypt Keyfile..."},
                         {"buttonEmptyClipboard", Button, "Empty Clipboard"},
                         {"linkHome", Button, UserGuideCaption()},
                         {"buttonExit", Button, "Exit"},
                         {"buttonCopy", Button, "Copy"},
                         {"buttonBrowse", Button, "Browse..."},
                         {"buttonPasteSite", Button, "Paste the application or website's name"},
                         {"buttonPasteUsername", Button, "Paste the username"}});

    // The length list tells its value apart from its name, and points at its label.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(Find<QWidget>("comboLength"));
    EXPECT_EQ(list->text(QAccessible::Value), "15");
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), Find<QObject>("labelLength"));
    // The fields' values are what they show, the master password's is masked.
    QAccessibleInterface* master =
        QAccessible::queryAccessibleInterface(Find<QWidget>("editMasterPassword"));
    Retype("editMasterPassword", "hunter2");
    EXPECT_NE(master->text(QAccessible::Value), "hunter2");
}

// The local Edit hides the fixture's Edit() in this test; the test above calls that function, and
// so names its role constant Text.
TEST_F(DialogTest, EncryptAndMountControlsAreNamedForScreenReaders) {
    constexpr auto Edit = QAccessible::EditableText;
    constexpr auto Button = QAccessible::Button;
    Click("buttonEncrypt");
    auto* encrypt = dialog_->findChild<CDlgEncrypt*>();
    ASSERT_NE(encrypt, nullptr);
    // A window system may activate a new window some time after it is shown, and until then the
    // focus can still be elsewhere. The walk sets no focus of its own here, so its first entry
    // also checks where the window puts the focus on opening.
    ASSERT_TRUE(WaitFor([encrypt] { return QApplication::activeWindow() == encrypt; }));
    ExpectTabOrderNames(encrypt, {{"editSource", Edit, "Source file:"},
                                  {"editPassword", Edit, "Password:"},
                                  {"editRetype", Edit, "Re-type password:"},
                                  {"buttonOk", Button, "OK"},
                                  {"buttonCancel", Button, "Cancel"},
                                  {"buttonBrowse", Button, "Browse..."}});
    // The Encrypt window is dismissed before the main window's next button is used.
    QTest::keyClick(encrypt, Qt::Key_Escape);

    Click("buttonMount");
    auto* mount = dialog_->findChild<CDlgMount*>();
    ASSERT_NE(mount, nullptr);
    ASSERT_TRUE(WaitFor([mount] { return QApplication::activeWindow() == mount; }));
    // Here the password comes before the file name, the reverse of the Encrypt window.
    ExpectTabOrderNames(mount, {{"editPassword", Edit, "Password:"},
                                {"editFileName", Edit, "Filename:"},
                                {"buttonOk", Button, "OK"},
                                {"buttonCancel", Button, "Cancel"},
                                {"buttonBrowse", Button, "Browse..."}});
}

}  // namespace
}  // namespace tessaro::test

namespace tessaro::test {
namespace {

// A screen reader's bridge (AT-SPI) toggles a check box through its action interface, which never
// raises `clicked`: the window must follow the box's state all the same, as it follows a click.
TEST_F(DialogTest, AScreenReadersToggleActsAsAClickDoes) {
    LoadKeyfile();
    const auto toggle = [&](const char* name) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->actionInterface(), nullptr);
        ASSERT_TRUE(box->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle("checkSymbols");
    EXPECT_FALSE(Find<QCheckBox>("checkSymbols")->isChecked());
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook", {}, {}, 15, false));
    toggle("checkSymbols");
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));

    toggle("checkHide");
    EXPECT_TRUE(Find<QCheckBox>("checkHide")->isChecked());
    EXPECT_EQ(Text("editResult"), "********");
    EXPECT_EQ(Text("editKeyfile"), "********");
    toggle("checkHide");
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));
    EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));
}

}  // namespace
}  // namespace tessaro::test
