// Sealing and mounting from the main window through the real Encrypt and Mount dialogs: what each
// opening shows, the main window's state around them, and the passwords after a mount.
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <fstream>
#include <iterator>

#include "dialog_fixture.h"
#include "dlg_encrypt.h"
#include "dlg_mount.h"
#include "engine_messages.h"
#include "keyfile_strength.h"
#include "keyfile_warnings.h"
#include "run_program.h"
#include "sealed_keyfile.h"

namespace tessaro::test {
namespace {

const QString kPrompt =
    QStringLiteral("Please initialize the pool with a keyfile large than 50KB first.");

std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SealMountTest : public DialogTest {
public:
    void SetUp() override {
        DialogTest::SetUp();
        if (host_.empty()) {
            host_ = dir_.Write("holiday.jpg", PatternBytes(20'000, 3));
            hostBytes_ = ReadAll(host_);
        }
    }
    void TearDown() override {
        // Sealing only ever appends: the host's own bytes are still its first bytes.
        const std::vector<char> now = ReadAll(host_);
        ASSERT_GE(now.size(), hostBytes_.size());
        EXPECT_TRUE(std::equal(hostBytes_.begin(), hostBytes_.end(), now.begin()));
    }

    template <class Dialog>
    Dialog* OpenDialog(const char* button) {
        Click(button);
        auto* dialog = dialog_->findChild<Dialog*>();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            EXPECT_TRUE(WaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        }
        return dialog;
    }
    CDlgEncrypt* OpenEncrypt() { return OpenDialog<CDlgEncrypt>("buttonEncrypt"); }
    CDlgMount* OpenMount() { return OpenDialog<CDlgMount>("buttonMount"); }

    static QLineEdit* In(QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void Fill(QWidget* dialog, const char* name, const QString& text) {
        QLineEdit* field = In(dialog, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        Type(field, text);
    }
    void Press(QWidget* dialog, const char* name) {
        Click(dialog->findChild<QPushButton*>(QString::fromLatin1(name)));
    }

    // Seals the loaded keyfile onto the host under `password`.
    void Seal(const QString& password) {
        CDlgEncrypt* encrypt = OpenEncrypt();
        ASSERT_NE(encrypt, nullptr);
        EXPECT_EQ(In(encrypt, "editSource")->text(), QPath(keyfile_));
        Fill(encrypt, "editPassword", password);
        Fill(encrypt, "editRetype", password);
        shell_.saveAnswers.push_back(QPath(host_));
        Press(encrypt, "buttonOk");
        EXPECT_FALSE(encrypt->isVisible());
    }
    // Mounts `file`; a mount that fails (or is declined) leaves the dialog open, which is then
    // cancelled when `closes` says it should not be.
    void Mount(const QString& file, const QString& password, bool closes = true) {
        CDlgMount* mount = OpenMount();
        ASSERT_NE(mount, nullptr);
        Fill(mount, "editFileName", file);
        Fill(mount, "editPassword", password);
        Press(mount, "buttonOk");
        EXPECT_EQ(mount->isVisible(), !closes);
        if (mount->isVisible()) Press(mount, "buttonCancel");
    }

    std::filesystem::path host_;
    std::vector<char> hostBytes_;
};

// A keyfile sealed onto a host and mounted back in a fresh window gives the keyfile's passwords.
// A wrong password finds no trailer: the window asks before it reads the whole file as a
// standalone sealed keyfile, and No (the default) keeps the pool and the dialog as they were.
TEST_F(SealMountTest, SealedKeyfileMountsToTheSamePasswords) {
    LoadKeyfile();
    const QString plain = Text("editResult");
    ASSERT_EQ(plain, ExpectedQ("Facebook"));
    Seal(QStringLiteral("correct horse"));
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Information);  // the fingerprint to note
    EXPECT_TRUE(shell_.messages[0].text.contains(
        Find<QLabel>("markKeyfileFingerprint")->toolTip().section(QStringLiteral("; code "), 1)));
    shell_.messages.clear();
    EXPECT_EQ(std::filesystem::file_size(host_), hostBytes_.size() + 60'000 + 16 + 66 + 1);

    SetUp();  // a new window: no pool, no keyfile path
    Mount(QPath(host_), QStringLiteral("correct horse"));
    EXPECT_TRUE(shell_.messages.empty());
    EXPECT_TRUE(dialog_->PoolReady());
    EXPECT_EQ(Text("editResult"), plain);
    Retype("editSiteName", "example.org");
    EXPECT_EQ(Text("editResult"), ExpectedQ("example.org"));
    // The field names what the pool holds: the mounted file.
    EXPECT_EQ(Text("editKeyfile"), QPath(host_));

    const QString fingerprint = Find<QLabel>("markKeyfileFingerprint")->toolTip();
    Mount(QPath(host_), QStringLiteral("wrong horse"), false);
    EXPECT_TRUE(shell_.messages.empty());
    ASSERT_EQ(shell_.questions.size(), 1u);
    EXPECT_EQ(shell_.questions[0].text,
              QStringLiteral("No sealed keyfile was found at the end of '%1' with this password. "
                             "Read the whole file as a standalone sealed keyfile?")
                  .arg(QPath(host_)));
    EXPECT_EQ(Text("editResult"), ExpectedQ("example.org"));
    EXPECT_EQ(Find<QLabel>("markKeyfileFingerprint")->toolTip(), fingerprint);

    shell_.yesNoAnswers.push_back(true);
    Mount(QPath(host_), QStringLiteral("wrong horse"));
    EXPECT_EQ(shell_.questions.size(), 2u);
    EXPECT_FALSE(Text("editResult").isEmpty());
    EXPECT_NE(Text("editResult"), ExpectedQ("example.org"));
}

// The Mount dialog offers the loaded keyfile's path only when that file may hold a trailer: a
// plain photo is never offered, so its own bytes are not read as a sealed keyfile by mistake.
TEST_F(SealMountTest, MountOffersOnlyAFileThatMayHoldATrailer) {
    LoadKeyfile();
    CDlgMount* mount = OpenMount();
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(In(mount, "editFileName")->text(), "");
    Press(mount, "buttonCancel");
    Seal(QStringLiteral("correct horse"));
    shell_.messages.clear();
    Browse(QPath(host_));  // the host, 80 kB, loaded as a plain keyfile
    mount = OpenMount();
    EXPECT_EQ(In(mount, "editFileName")->text(), QPath(host_));
    Press(mount, "buttonCancel");
}

// A mistyped file name keeps the dialog with both fields and the focus on the file name, and the
// message names the file.
TEST_F(SealMountTest, AMistypedMountFileKeepsTheDialog) {
    LoadKeyfile();
    const QString missing = QPath(dir_.path() / "holidya.jpg");
    CDlgMount* mount = OpenMount();
    ASSERT_NE(mount, nullptr);
    Fill(mount, "editFileName", missing);
    Fill(mount, "editPassword", QStringLiteral("correct horse"));
    Press(mount, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].text, "The file does not exist.");
    EXPECT_TRUE(shell_.messages[0].detail.contains(missing))
        << shell_.messages[0].detail.toStdString();
    EXPECT_TRUE(mount->isVisible());
    EXPECT_EQ(In(mount, "editFileName")->text(), missing);
    EXPECT_EQ(In(mount, "editPassword")->text(), "correct horse");
    EXPECT_EQ(QApplication::focusWidget(), In(mount, "editFileName"));
    EXPECT_EQ(In(mount, "editFileName")->selectedText(), missing);
    Press(mount, "buttonCancel");
}

// The fingerprint after a mount is the sealed keyfile's with the right password and another with a
// wrong one; the warning is the mounted pool's, whatever the file last loaded was.
TEST_F(SealMountTest, MountShowsTheMountedPoolsMarks) {
    LoadKeyfile();
    QLabel* fingerprint = Find<QLabel>("markKeyfileFingerprint");
    QLabel* warning = Find<QLabel>("markKeyfileWarning");
    const QString plain = fingerprint->toolTip();
    ASSERT_FALSE(plain.isEmpty());
    Seal(QStringLiteral("correct horse"));

    SetUp();
    fingerprint = Find<QLabel>("markKeyfileFingerprint");
    warning = Find<QLabel>("markKeyfileWarning");
    EXPECT_FALSE(fingerprint->isVisible());
    Mount(QPath(host_), QStringLiteral("correct horse"));
    EXPECT_TRUE(fingerprint->isVisible());
    EXPECT_EQ(fingerprint->toolTip(), plain);
    EXPECT_FALSE(warning->isVisible());
    // A wrong password finds no trailer, and the whole file is read as a standalone sealed
    // keyfile once the user agrees: the pool is built, and the mark beside the fingerprint says
    // what that means.
    shell_.yesNoAnswers.push_back(true);
    Mount(QPath(host_), QStringLiteral("wrong horse"));
    EXPECT_TRUE(fingerprint->isVisible());
    EXPECT_NE(fingerprint->toolTip(), plain);
    EXPECT_TRUE(fingerprint->toolTip().startsWith("Keyfile fingerprint: "));
    EXPECT_TRUE(warning->isVisible());
    const QString fallback =
        QString::fromStdString(KeyfileWarningMessage(KeyfileWarning::MountFallback));
    EXPECT_EQ(warning->toolTip(), fallback);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(warning)->text(QAccessible::Name), fallback);
    EXPECT_LT(warning->geometry().right(), fingerprint->geometry().left());
    EXPECT_TRUE(shell_.messages.empty());

    // A file that came with the system is named; a good keyfile mounted over it is not.
    Browse(QStringLiteral("/bin/ls"));
    EXPECT_TRUE(warning->isVisible());
    Mount(QPath(host_), QStringLiteral("correct horse"));
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(fingerprint->toolTip(), plain);

    // A weak keyfile is named after a mount as after a load.
    const auto weakFile = dir_.Write("weak.bin", test::WeakBytes(60'000));
    const auto weakHost = dir_.Write("weak-host.jpg", PatternBytes(20'000, 5));
    ASSERT_TRUE(CryptSucceeded(SealKeyfile(u"correct horse", weakFile, weakHost)));
    Mount(QPath(weakHost), QStringLiteral("correct horse"));
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->toolTip(),
              QString::fromStdString(KeyfileWarningMessage(KeyfileWarning::Weak)));
    EXPECT_TRUE(shell_.messages.empty());
}

// Picking the keyfile itself as the host, by its path or a link to it, is refused with the reason
// before anything is written; the dialog stays with the passwords typed, so another host can be
// picked at once.
TEST_F(SealMountTest, SealingOntoItselfIsRefused) {
    LoadKeyfile();
    const std::vector<char> keyfileBytes = ReadAll(keyfile_);
    const auto link = dir_.path() / "link-to-key";
    std::filesystem::create_symlink(keyfile_, link);
    CDlgEncrypt* encrypt = OpenEncrypt();
    ASSERT_NE(encrypt, nullptr);
    Fill(encrypt, "editPassword", QStringLiteral("correct horse"));
    Fill(encrypt, "editRetype", QStringLiteral("correct horse"));
    for (const QString& host : {QPath(keyfile_), QPath(link)}) {
        SCOPED_TRACE(host.toStdString());
        shell_.messages.clear();
        shell_.saveAnswers.push_back(host);
        Press(encrypt, "buttonOk");
        ASSERT_EQ(shell_.messages.size(), 1u);
        EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(shell_.messages[0].text,
                  QString::fromStdString(CryptStatusMessage(CryptStatus::OntoItself)));
        EXPECT_TRUE(encrypt->isVisible());
        EXPECT_EQ(In(encrypt, "editPassword")->text(), QStringLiteral("correct horse"));
        EXPECT_EQ(ReadAll(keyfile_), keyfileBytes);
    }
    // Another host is then sealed onto as usual.
    shell_.messages.clear();
    shell_.saveAnswers.push_back(QPath(host_));
    Press(encrypt, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Information);
    EXPECT_FALSE(encrypt->isVisible());
}

#ifdef TESSARO_CLI_PATH
// A weak keyfile, and one that came with the system, are named after a seal in the words
// `tessaro-cli seal` warns with, in one box before the report.
TEST_F(SealMountTest, SealWarnsAboutTheKeyfileAsTheCliDoes) {
    const std::filesystem::path keyfiles[] = {dir_.Write("weak.bin", test::WeakBytes(60'000)),
                                              "/bin/ls"};
    for (const std::filesystem::path& keyfile : keyfiles) {
        SCOPED_TRACE(keyfile.string());
        const auto cliHost = dir_.Write("cli-host.jpg", PatternBytes(2'000, 9));
        ProgramRun run;
        run.argv = {TESSARO_CLI_PATH, "seal",   "--keyfile",
                    keyfile.string(), "--host", cliHost.string()};
        run.input = "correct horse\n";
        const ProgramResult cli = RunProgram(run);
        ASSERT_TRUE(cli.exited && cli.exitCode == 0) << cli.err;
        QStringList cliWarnings;
        const QString prefix = QStringLiteral("tessaro-cli: warning: ");
        for (const QString& line : QString::fromStdString(cli.err).split(u'\n')) {
            if (line.startsWith(prefix)) cliWarnings << line.mid(prefix.size());
        }
        ASSERT_FALSE(cliWarnings.isEmpty()) << cli.err;

        shell_.messages.clear();
        keyfile_ = keyfile;
        LoadKeyfile();
        Seal(QStringLiteral("correct horse"));
        ASSERT_EQ(shell_.messages.size(), 2u);
        EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shell_.messages[0].caption, QStringLiteral("Tessaro Generator"));
        EXPECT_EQ(shell_.messages[0].text.split(QStringLiteral("\n\n")), cliWarnings);
        EXPECT_NE(shell_.messages[0].owner, dialog_.get());  // over the Encrypt dialog
        EXPECT_EQ(shell_.messages[1].icon, MessageIcon::Information);
    }
}
#endif

// Each opening shows the last chosen keyfile, even a refused one; after a refused OK and Cancel the
// other fields show what that OK's pull stored.
TEST_F(SealMountTest, ReopeningShowsTheKeyfilePathAndTheStoredFields) {
    LoadKeyfile();
    CDlgEncrypt* encrypt = OpenEncrypt();
    Fill(encrypt, "editSource", "typed over");
    Fill(encrypt, "editPassword", "abcdef");
    Fill(encrypt, "editRetype", "abcdeg");
    Press(encrypt, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].text, "The passwords you entered do not match.");
    Press(encrypt, "buttonCancel");

    CDlgMount* mount = OpenMount();
    Fill(mount, "editFileName", "typed over");
    Fill(mount, "editPassword", "abcde");
    Press(mount, "buttonOk");
    ASSERT_EQ(shell_.messages.size(), 2u);
    EXPECT_EQ(shell_.messages[1].text, "Your password must be at least 6 characters long.");
    Press(mount, "buttonCancel");

    const auto small = dir_.Write("small.bin", PatternBytes(1'000, 4));
    Browse(QPath(small));  // refused, but it is the last chosen keyfile
    ASSERT_EQ(shell_.messages.size(), 3u);

    EXPECT_EQ(OpenEncrypt(), encrypt);  // the same dialog, shown again
    EXPECT_EQ(In(encrypt, "editSource")->text(), QPath(small));
    EXPECT_EQ(In(encrypt, "editPassword")->text(), "abcdef");
    EXPECT_EQ(In(encrypt, "editRetype")->text(), "abcdeg");
    Press(encrypt, "buttonCancel");
    EXPECT_EQ(OpenMount(), mount);
    // The keyfile holds no trailer, so it is not offered for a mount.
    EXPECT_EQ(In(mount, "editFileName")->text(), "");
    EXPECT_EQ(In(mount, "editPassword")->text(), "abcde");
    Press(mount, "buttonCancel");
}

// A mount refused by the engine is reported over the Mount dialog; the result field then shows the
// password derived again from the pool that was ready before, or the prompt without one.
TEST_F(SealMountTest, RefusedMountDerivesFromTheEarlierPoolOrPrompts) {
    const QString missing = QPath(dir_.path() / "missing.bin");
    Mount(missing, QStringLiteral("123456"), false);
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].text, "The file does not exist.");
    EXPECT_EQ(shell_.messages[0].caption, "Error");
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(shell_.messages[0].owner, dialog_->findChild<CDlgMount*>());
    EXPECT_EQ(Text("editResult"), kPrompt);
    EXPECT_FALSE(dialog_->PoolReady());

    LoadKeyfile();
    Retype("editResult", "scribbled over");  // never read; the next derivation replaces it
    // The host alone is too small to be a keyfile.
    Mount(QPath(host_), QStringLiteral("123456"), false);
    ASSERT_EQ(shell_.messages.size(), 2u);
    EXPECT_EQ(shell_.messages[1].text, "The File size is too small.");
    EXPECT_EQ(shell_.messages[1].owner, dialog_->findChild<CDlgMount*>());
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));
    EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));
}

// While a dialog is up the main window takes no input; after OK or Cancel it is enabled, the
// active window, and the focus is back on the button that opened the dialog.
TEST_F(SealMountTest, MainWindowIsDisabledWhileADialogIsShown) {
    struct Case {
        const char* opener;
        const char* close;
    };
    const Case cases[] = {{"buttonEncrypt", "buttonCancel"},
                          {"buttonEncrypt", "buttonOk"},
                          {"buttonMount", "buttonCancel"},
                          {"buttonMount", "buttonOk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " " + c.close);
        Click(c.opener);
        QDialog* shown = qobject_cast<QDialog*>(QApplication::activeWindow());
        ASSERT_TRUE(WaitFor([&] {
            shown = qobject_cast<QDialog*>(QApplication::activeWindow());
            return shown != nullptr && shown != dialog_.get();
        }));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(dialog_->isEnabled());
        EXPECT_TRUE(shown->isEnabled());
        // Centred over the main window.
        EXPECT_LE(
            (shown->frameGeometry().center() - dialog_->frameGeometry().center()).manhattanLength(),
            4);
        Click("checkHide");
        EXPECT_FALSE(Find<QCheckBox>("checkHide")->isChecked());

        // OK passes its tests; the host picker is cancelled and the mount refused.
        Fill(shown, "editPassword", "123456");
        if (In(shown, "editRetype") != nullptr) Fill(shown, "editRetype", "123456");
        for (const char* path : {"editSource", "editFileName"}) {
            if (In(shown, path) != nullptr) Fill(shown, path, "missing.bin");
        }
        Press(shown, c.close);
        // A refused mount keeps its dialog for another try; Cancel then closes it.
        if (shown->isVisible() && std::string_view(c.close) == "buttonOk")
            Press(shown, "buttonCancel");
        EXPECT_FALSE(shown->isVisible());
        EXPECT_TRUE(dialog_->isEnabled());
        EXPECT_TRUE(
            WaitFor([&] { return QApplication::focusWidget() == Find<QWidget>(c.opener); }));
        EXPECT_EQ(QApplication::activeWindow(), dialog_.get());
    }

    // The dialogs go with the main window.
    QPointer<CDlgEncrypt> encrypt = dialog_->findChild<CDlgEncrypt*>();
    QPointer<CDlgMount> mount = dialog_->findChild<CDlgMount*>();
    ASSERT_FALSE(encrypt.isNull());
    ASSERT_FALSE(mount.isNull());
    dialog_.reset();
    EXPECT_TRUE(encrypt.isNull());
    EXPECT_TRUE(mount.isNull());
}

}  // namespace
}  // namespace tessaro::test
