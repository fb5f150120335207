// The Encrypt and Mount dialogs on their own, owned by a stand-in for the main window that runs the
// real engine: their fields, the order of OK's tests, Browse, drops, Cancel and the path limits.
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <iterator>

#include "dialog_fixture.h"
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "engine_messages.h"
#include "fingerprint.h"
#include "keyfile.h"
#include "keyfile_crypter.h"

namespace tessaro::test {
namespace {

std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A window that owns the dialogs as the main window does and mounts for the Mount dialog.
class StandInOwner final : public QWidget, public KeyfileCrypter {
public:
    explicit StandInOwner(Shell& shell) : shell_(shell) {
        setObjectName(QStringLiteral("owner"));
        resize(500, 300);
        opener = new QPushButton(QStringLiteral("Open"), this);
        opener->setGeometry(10, 10, 100, 30);
        new QLineEdit(this);  // first in the focus chain, so the focus has somewhere else to go
    }

    struct Call {
        QWidget* dialog;
        QString password, source;
        CryptStatus status;
    };

    CryptResult Mount(QWidget& dialog, const QString& password, const QString& source) override {
        const CryptResult mounted = RunMount(shell_, dialog, password, source, pool);
        calls.push_back({&dialog, password, source, mounted.status});
        return mounted;
    }

    Shell& shell_;
    std::vector<Call> calls;
    Pool pool;
    QPushButton* opener;
};

class KeyfileDialogTest : public testing::Test {
public:
    void SetUp() override {
        keyfile_ = dir_.Write("keyfile.bin", PatternBytes(60'000, 7));
        host_ = dir_.Write("host.txt", PatternBytes(3'000, 5));
        hostBytes_ = ReadAll(host_);
        owner_ = std::make_unique<StandInOwner>(shell_);
        owner_->show();
        QApplication::setActiveWindow(owner_.get());
        ASSERT_TRUE(
            DialogTest::WaitFor([this] { return QApplication::activeWindow() == owner_.get(); }));
        owner_->opener->setFocus();
        encrypt_ = new CDlgEncrypt(shell_, owner_.get(), QPath(keyfile_));
        mount_ = new CDlgMount(*owner_, shell_, owner_.get());
    }
    void TearDown() override {
        // Whatever a test did, the host's own bytes are still its first bytes.
        const std::vector<char> now = ReadAll(host_);
        ASSERT_GE(now.size(), hostBytes_.size());
        EXPECT_TRUE(std::equal(hostBytes_.begin(), hostBytes_.end(), now.begin()));
    }

    // As the main window opens a dialog: the path pushed, then shown over the owner.
    void Open(CDlgKeyfile* dialog, const QString& path) {
        dialog->SetPath(path);
        dialog->Push();
        dialog->ShowOverOwner();
        // Activation reaches the widgets a little after the window system reports it.
        ASSERT_TRUE(
            DialogTest::WaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    }
    static QLineEdit* Field(QWidget* dialog, const char* name) {
        auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    static void Click(QWidget* dialog, const char* name) {
        auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void TypeInto(QWidget* dialog, const char* name, const QString& text) {
        QLineEdit* field = Field(dialog, name);
        field->setFocus();
        field->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            DialogTest::Type(field, text);
        }
    }

    TempDir dir_;
    std::filesystem::path keyfile_, host_;
    std::vector<char> hostBytes_;
    ScriptedShell shell_;
    std::unique_ptr<StandInOwner> owner_;
    CDlgEncrypt* encrypt_ = nullptr;  // owned by owner_
    CDlgMount* mount_ = nullptr;
};

TEST_F(KeyfileDialogTest, TitlesFieldsAndTabOrder) {
    struct Case {
        CDlgKeyfile* dialog;
        const char* title;
        std::vector<const char*> tabOrder;
        std::vector<const char*> passwordFields;
    };
    const Case cases[] = {
        {encrypt_,
         "Create an encrypted keyfile",
         {"editSource", "editPassword", "editRetype", "buttonOk", "buttonCancel", "buttonBrowse"},
         {"editPassword", "editRetype"}},
        {mount_,
         "Mount the keyfile",
         {"editPassword", "editFileName", "buttonOk", "buttonCancel", "buttonBrowse"},
         {"editPassword"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Open(c.dialog, QPath(keyfile_));
        EXPECT_EQ(c.dialog->windowTitle(), c.title);
        EXPECT_EQ(c.dialog->minimumSize(), c.dialog->maximumSize());
        EXPECT_FALSE(c.dialog->isModal());
        EXPECT_EQ(c.dialog->parentWidget(), owner_.get());
        for (const char* name : c.passwordFields) {
            EXPECT_EQ(Field(c.dialog, name)->echoMode(), QLineEdit::Password) << name;
            EXPECT_EQ(Field(c.dialog, name)->maxLength(), 64) << name;
        }
        // Every opening starts at the first control with OK as the default button, also after
        // the dialog was left from another button.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            if (opening == 1) {
                Click(c.dialog, "buttonBrowse");  // cancelled; the focus stays on Browse
                Click(c.dialog, "buttonCancel");
                Open(c.dialog, QPath(keyfile_));
            }
            EXPECT_TRUE(c.dialog->findChild<QPushButton*>("buttonOk")->isDefault());
            for (const char* name : c.tabOrder) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.tabOrder.front());
        }
        Click(c.dialog, "buttonCancel");
    }
}

// Only the first failing test is reported, in the order mismatch, length, source; each refusal
// leaves the dialog open with what was typed.
TEST_F(KeyfileDialogTest, EncryptOkTestsInOrder) {
    struct Case {
        QString source, password, retype;
        const char* message;  // nullptr: all tests pass and the host is asked for
    };
    const QString source = QPath(keyfile_);
    const Case cases[] = {
        {"", "abcdefg", "abcdefG", "The passwords you entered do not match."},
        {"", "12345", "1234", "The passwords you entered do not match."},
        {source, "12345", "12345", "Your password must be at least 6 characters long."},
        {"", "12345", "12345", "Your password must be at least 6 characters long."},
        {"", "123456", "123456", "No input file specified."},
        {source, "123456", "123456", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.toStdString() + "/" + c.retype.toStdString() + " source " +
                     c.source.toStdString());
        Open(encrypt_, c.source);
        TypeInto(encrypt_, "editPassword", c.password);
        TypeInto(encrypt_, "editRetype", c.retype);
        shell_.messages.clear();
        shell_.saveRequests.clear();
        Click(encrypt_, "buttonOk");
        if (c.message == nullptr) {
            EXPECT_TRUE(shell_.messages.empty());
            ASSERT_EQ(shell_.saveRequests.size(), 1u);  // cancelled: nothing sealed
            EXPECT_EQ(shell_.saveRequests[0].owner, encrypt_);
            EXPECT_EQ(shell_.saveRequests[0].filter, "All Files (*)");
            EXPECT_FALSE(encrypt_->isVisible());
            continue;
        }
        ASSERT_EQ(shell_.messages.size(), 1u);
        EXPECT_EQ(shell_.messages[0].text, c.message);
        EXPECT_EQ(shell_.messages[0].caption, "Error");
        EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(shell_.messages[0].owner, encrypt_);
        EXPECT_TRUE(shell_.saveRequests.empty());
        EXPECT_TRUE(encrypt_->isVisible());
        EXPECT_FALSE(owner_->isEnabled());
        EXPECT_EQ(Field(encrypt_, "editPassword")->text(), c.password);
        EXPECT_EQ(Field(encrypt_, "editRetype")->text(), c.retype);
        Click(encrypt_, "buttonCancel");
    }
    EXPECT_TRUE(owner_->calls.empty());
}

// The file name is tested before the password; a passing OK hands both to the owner, whose own
// refusal of a missing file is its message, not the dialog's.
TEST_F(KeyfileDialogTest, MountOkTestsInOrder) {
    struct Case {
        QString file, password;
        const char* message;
    };
    const QString missing = QPath(dir_.path() / "missing.bin");
    const Case cases[] = {
        {"", "12345", "No input file specified."},
        {"", "123456", "No input file specified."},
        {missing, "12345", "Your password must be at least 6 characters long."},
        {missing, "123456", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " " + c.password.toStdString());
        Open(mount_, c.file);
        TypeInto(mount_, "editPassword", c.password);
        shell_.messages.clear();
        // Enter in a field presses OK.
        QTest::keyClick(Field(mount_, "editPassword"), Qt::Key_Return);
        if (c.message == nullptr) continue;
        ASSERT_EQ(shell_.messages.size(), 1u);
        EXPECT_EQ(shell_.messages[0].text, c.message);
        EXPECT_EQ(shell_.messages[0].caption, "Error");
        EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(shell_.messages[0].owner, mount_);
        EXPECT_TRUE(mount_->isVisible());
        Click(mount_, "buttonCancel");
    }
    ASSERT_EQ(owner_->calls.size(), 1u);
    EXPECT_EQ(owner_->calls[0].dialog, mount_);
    EXPECT_EQ(owner_->calls[0].status, CryptStatus::DoesNotExist);
    EXPECT_EQ(owner_->calls[0].source, missing);
    EXPECT_EQ(owner_->calls[0].password, "123456");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].text, "The file does not exist.");
    EXPECT_EQ(shell_.messages[0].detail, "File: " + missing);  // the text says why
    EXPECT_EQ(shell_.messages[0].owner, mount_);
    // A refused mount keeps the dialog and both fields, for the name to be mended.
    EXPECT_TRUE(mount_->isVisible());
    EXPECT_FALSE(owner_->isEnabled());
    EXPECT_EQ(Field(mount_, "editFileName")->text(), missing);
    EXPECT_EQ(Field(mount_, "editPassword")->text(), "123456");
}

// OK is the default button of both dialogs: Enter in any of their fields presses OK, never Cancel,
// also after the last opening was left with the focus on Cancel. With no path OK refuses with a
// message and the dialog stays, so the message shows that OK ran.
TEST_F(KeyfileDialogTest, EnterInAnyFieldPressesOk) {
    struct Case {
        CDlgKeyfile* dialog;
        std::vector<const char*> fields;
    };
    for (const Case& c : {Case{encrypt_, {"editSource", "editPassword", "editRetype"}},
                          Case{mount_, {"editFileName", "editPassword"}}}) {
        for (const char* field : c.fields) {
            SCOPED_TRACE(field);
            Open(c.dialog, QString());
            auto* cancel = c.dialog->findChild<QPushButton*>(QStringLiteral("buttonCancel"));
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Escape);
            ASSERT_FALSE(c.dialog->isVisible());
            Open(c.dialog, QString());
            shell_.messages.clear();
            Field(c.dialog, field)->setFocus();
            QTest::keyClick(Field(c.dialog, field), Qt::Key_Return);
            EXPECT_EQ(shell_.messages.size(), 1u);
            EXPECT_TRUE(c.dialog->isVisible());
            Click(c.dialog, "buttonCancel");
        }
    }
}

TEST_F(KeyfileDialogTest, CancelledHostPickerSealsNothingButEmptiesAndCloses) {
    Open(encrypt_, QPath(keyfile_));
    TypeInto(encrypt_, "editPassword", "secret-1");
    TypeInto(encrypt_, "editRetype", "secret-1");
    Click(encrypt_, "buttonOk");  // no answer prepared: the picker is cancelled
    ASSERT_EQ(shell_.saveRequests.size(), 1u);
    EXPECT_TRUE(owner_->calls.empty());
    EXPECT_TRUE(shell_.messages.empty());
    EXPECT_FALSE(encrypt_->isVisible());
    EXPECT_TRUE(owner_->isEnabled());
    EXPECT_EQ(encrypt_->Path(), "");
    EXPECT_EQ(Field(encrypt_, "editSource")->text(), "");
    EXPECT_EQ(Field(encrypt_, "editPassword")->text(), "");
    EXPECT_EQ(Field(encrypt_, "editRetype")->text(), "");
}

TEST_F(KeyfileDialogTest, SealAppendsToTheChosenHostAndEmptiesTheFields) {
    Open(encrypt_, QPath(keyfile_));
    TypeInto(encrypt_, "editPassword", "secret-1");
    TypeInto(encrypt_, "editRetype", "secret-1");
    shell_.saveAnswers.push_back(QPath(host_));
    bool cursorWasNormal = false;
    Click(encrypt_, "buttonOk");
    EXPECT_TRUE(owner_->calls.empty());  // sealing needs nothing of the owner
    // The fingerprint to write down, read back from the host: the keyfile's own.
    ASSERT_EQ(shell_.messages.size(), 1u);
    Pool pool;
    ASSERT_EQ(tessaro::LoadKeyfile(keyfile_, pool), KeyfileStatus::Loaded);
    const Fingerprint f = *KeyfileFingerprint(pool);
    EXPECT_EQ(shell_.messages[0].text,
              QString::fromStdString("Sealed '" + keyfile_.filename().string() + "' onto '" +
                                     host_.filename().string() +
                                     "'; keyfile fingerprint: " + f.Glyphs() + ' ' + f.code + " (" +
                                     FingerprintSymbolNames(f) + "), check it at every mount."));
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(shell_.messages[0].caption, "Tessaro Generator");
    EXPECT_EQ(shell_.messages[0].owner, encrypt_);
    shell_.messages.clear();
    // 60,000 sealed bytes and their 16-byte IV, the 66-byte sealed header and its length byte.
    EXPECT_EQ(std::filesystem::file_size(host_), hostBytes_.size() + 60'016 + 66 + 1);
    EXPECT_FALSE(encrypt_->isVisible());
    EXPECT_EQ(Field(encrypt_, "editPassword")->text(), "");
    EXPECT_EQ(Field(encrypt_, "editRetype")->text(), "");

    // A failure of the engine is the dialog's own message, shown once the busy cursor is gone,
    // with the system's reason below the program's text. The dialog stays with what was typed.
    shell_.whileMessageShown = [&] {
        cursorWasNormal = QGuiApplication::overrideCursor() == nullptr;
    };
    Open(encrypt_, QPath(keyfile_));
    TypeInto(encrypt_, "editPassword", "secret-1");
    TypeInto(encrypt_, "editRetype", "secret-1");
    shell_.saveAnswers.push_back(QPath(dir_.path() / std::string(300, 'h')));
    Click(encrypt_, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].text, "The destination file could not be opened for writing.");
    EXPECT_TRUE(shell_.messages[0].detail.startsWith("File name too long\nFile: "))
        << shell_.messages[0].detail.toStdString();
    EXPECT_EQ(shell_.messages[0].caption, "Error");
    EXPECT_EQ(shell_.messages[0].owner, encrypt_);
    EXPECT_TRUE(cursorWasNormal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(encrypt_->isVisible());
    EXPECT_FALSE(owner_->isEnabled());
    EXPECT_EQ(Field(encrypt_, "editSource")->text(), QPath(keyfile_));
    EXPECT_EQ(Field(encrypt_, "editPassword")->text(), "secret-1");
    EXPECT_EQ(Field(encrypt_, "editRetype")->text(), "secret-1");

    // Another host, and the same dialog seals and closes. The host's last seal is the one its
    // mount reads, so the box shows the same fingerprint again.
    shell_.saveAnswers.push_back(QPath(host_));
    Click(encrypt_, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 2u);
    EXPECT_EQ(shell_.messages[1].icon, MessageIcon::Information);
    const Fingerprint again = *KeyfileFingerprint(pool);
    EXPECT_TRUE(shell_.messages[1].text.contains(
        QString::fromStdString("keyfile fingerprint: " + again.Glyphs() + ' ' + again.code + " (" +
                               FingerprintSymbolNames(again))));
    EXPECT_EQ(std::filesystem::file_size(host_), hostBytes_.size() + 2 * (60'016 + 66 + 1));
    EXPECT_FALSE(encrypt_->isVisible());
    EXPECT_TRUE(owner_->isEnabled());
}

// Browse and a drop of one file set the path; what was typed into the other fields stays. A
// cancelled Browse and a drop of two files change nothing.
TEST_F(KeyfileDialogTest, BrowseAndDropChangeOnlyThePath) {
    const QString a = QPath(dir_.path() / "a.bin"), b = QPath(dir_.path() / "b.bin");
    struct Case {
        CDlgKeyfile* dialog;
        const char* pathField;
        std::vector<const char*> passwordFields;
    };
    for (const Case& c : {Case{encrypt_, "editSource", {"editPassword", "editRetype"}},
                          Case{mount_, "editFileName", {"editPassword"}}}) {
        SCOPED_TRACE(c.pathField);
        Open(c.dialog, QPath(keyfile_));
        for (const char* name : c.passwordFields) TypeInto(c.dialog, name, "typed-secret");

        Click(c.dialog, "buttonBrowse");  // cancelled
        EXPECT_EQ(Field(c.dialog, c.pathField)->text(), QPath(keyfile_));
        shell_.fileAnswers.push_back(a);
        Click(c.dialog, "buttonBrowse");
        EXPECT_EQ(Field(c.dialog, c.pathField)->text(), a);
        EXPECT_EQ(c.dialog->Path(), a);
        Drop(c.dialog, {QUrl::fromLocalFile(b), QUrl::fromLocalFile(QPath(keyfile_))});
        EXPECT_EQ(Field(c.dialog, c.pathField)->text(), a);
        Drop(c.dialog, {QUrl::fromLocalFile(b)});
        EXPECT_EQ(Field(c.dialog, c.pathField)->text(), b);
        EXPECT_EQ(c.dialog->Path(), b);
        QLineEdit* pathField = Field(c.dialog, c.pathField);
        ExpectDropsTakenAsCopyOrLink(c.dialog, a, [pathField] { return pathField->text(); });

        for (const char* name : c.passwordFields)
            EXPECT_EQ(Field(c.dialog, name)->text(), "typed-secret") << name;
        EXPECT_TRUE(c.dialog->isVisible());
        Click(c.dialog, "buttonCancel");
    }
    ASSERT_EQ(shell_.filters.size(), 4u);
    EXPECT_EQ(shell_.filters[0], "All Files (*)");
    EXPECT_TRUE(shell_.messages.empty());
    // The fields leave drops to the dialog instead of taking the path as text.
    EXPECT_FALSE(Field(encrypt_, "editPassword")->acceptDrops());
}

// Cancel, Escape and the close box hide the dialog, give the owner back its input and keep the
// fields for the next opening.
TEST_F(KeyfileDialogTest, CancelEscapeAndCloseBoxKeepTheFields) {
    const std::function<void(CDlgKeyfile*)> ways[] = {
        [](CDlgKeyfile* d) { Click(d, "buttonCancel"); },
        [](CDlgKeyfile* d) { QTest::keyClick(Field(d, "editPassword"), Qt::Key_Escape); },
        [](CDlgKeyfile* d) { d->close(); },
    };
    int way = 0;
    for (const auto& cancel : ways) {
        SCOPED_TRACE(way++);
        for (CDlgKeyfile* dialog :
             {static_cast<CDlgKeyfile*>(encrypt_), static_cast<CDlgKeyfile*>(mount_)}) {
            Open(dialog, QPath(keyfile_));
            TypeInto(dialog, "editPassword", "kept-secret");
            EXPECT_FALSE(owner_->isEnabled());
            cancel(dialog);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(owner_->isEnabled());
            EXPECT_EQ(Field(dialog, "editPassword")->text(), "kept-secret");
            dialog->ShowOverOwner();
            EXPECT_EQ(Field(dialog, "editPassword")->text(), "kept-secret");
            Click(dialog, "buttonCancel");
        }
    }
    EXPECT_TRUE(owner_->calls.empty());
}

// Any path the platform allows goes through the path field; a longer one is refused by the pull
// and OK stops there instead of going on with stale fields.
TEST_F(KeyfileDialogTest, PathFieldsTakeLongPaths) {
    std::filesystem::path deep = dir_.path();
    for (int i = 0; i < 6; ++i) deep /= std::string(50, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(keyfile_, deep / "keyfile.bin");
    const QString longPath = QPath(deep / "keyfile.bin");
    ASSERT_GT(longPath.size(), 300);

    Open(encrypt_, longPath);
    EXPECT_EQ(Field(encrypt_, "editSource")->text(), longPath);
    TypeInto(encrypt_, "editPassword", "secret-1");
    TypeInto(encrypt_, "editRetype", "secret-1");
    shell_.saveAnswers.push_back(QPath(host_));
    Click(encrypt_, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Information);  // sealed
    shell_.messages.clear();
    const auto sealedSize = std::filesystem::file_size(host_);
    EXPECT_EQ(sealedSize, hostBytes_.size() + 60'016 + 66 + 1);  // sealed from the long path

    Open(mount_, QPath(host_));
    shell_.fileAnswers.push_back(longPath);
    Click(mount_, "buttonBrowse");
    EXPECT_EQ(Field(mount_, "editFileName")->text(), longPath);

    const QString tooLong = QString(4097, QLatin1Char('x'));
    Open(encrypt_, tooLong);
    TypeInto(encrypt_, "editPassword", "secret-2");
    TypeInto(encrypt_, "editRetype", "secret-2");
    Click(encrypt_, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].text, "Enter no more than 4096 characters.");
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shell_.saveRequests.size(), 1u);  // only the earlier OK's
    EXPECT_EQ(std::filesystem::file_size(host_), sealedSize);
    EXPECT_TRUE(encrypt_->isVisible());
    Click(encrypt_, "buttonCancel");
}

// A real failure box over a dialog shown on its disabled owner: it can be answered, and the
// system's reason is its informative text, below the program's own.
TEST_F(KeyfileDialogTest, DesktopFailureBoxOverADialogCanBeAnswered) {
    Open(mount_, QString());
    ASSERT_FALSE(owner_->isEnabled());
    bool enabled = false;
    QString text, detail;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        enabled = box->isEnabled() && box->button(QMessageBox::Ok)->isEnabled();
        text = box->text();
        detail = box->informativeText();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        if (box->isVisible()) box->reject();  // so a failure ends the test instead of hanging it
    });
    DesktopShell desktop;
    ShowFileFailure(desktop, *mount_, "The file could not be read.", EACCES);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(text, "The file could not be read.");
    EXPECT_EQ(detail, "Permission denied");
    Click(mount_, "buttonCancel");
}

}  // namespace
}  // namespace tessaro::test
