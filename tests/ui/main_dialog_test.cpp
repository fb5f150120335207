// The main window driven as a user drives it: start-up, keyfile choice, the change handlers,
// hiding, and closing.
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <functional>

#include "dialog_fixture.h"

namespace tessaro::test {
namespace {

// The result field shows this in place of a password when a handler finds no pool. It is compared
// character by character, so the wording must stay exactly as the window has it.
const QString kPrompt =
    QStringLiteral("Please initialize the pool with a keyfile large than 50KB first.");
// Always eight asterisks, whatever lies behind them: a 6-character password, a 64-character one, a
// path or nothing at all. The shown text therefore does not give away a length.
const QString kMask = QStringLiteral("********");

TEST_F(DialogTest, StartsInTheDocumentedStateWithoutDeriving) {
    EXPECT_EQ(dialog_->windowTitle(), "Tessaro Generator");
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize());
    EXPECT_EQ(Text("editKeyfile"), "Drag and drop the key file( any file larger than 50KB ) here.");
    EXPECT_EQ(Text("editSiteName"), "Facebook");
    EXPECT_EQ(Text("editUsername"), "");
    EXPECT_EQ(Text("editMasterPassword"), "");
    EXPECT_EQ(Edit("editMasterPassword")->echoMode(), QLineEdit::Password);
    // The start text still standing here is the proof that nothing was derived on opening. Even a
    // derivation without a pool would have replaced it, with an empty text.
    EXPECT_EQ(Text("editResult"), "The converted password will be shown here.");
    auto* length = Find<QComboBox>("comboLength");
    // One entry for each length from 6 to 64, which makes 64 - 6 + 1 = 59. The entry at index i is
    // the length i + 6, so index 58 is 64.
    ASSERT_EQ(length->count(), 59);
    EXPECT_EQ(length->itemText(0), "6");
    EXPECT_EQ(length->itemText(58), "64");
    EXPECT_EQ(length->currentText(), "15");
    EXPECT_TRUE(Find<QCheckBox>("checkSymbols")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("checkHide")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Edit("editKeyfile"));
    // With Exit as the default button, an Enter that a field leaves unhandled closes the window.
    // The keyfile field has to deal with its own Enter for that reason.
    EXPECT_TRUE(Find<QPushButton>("buttonExit")->isDefault());
    EXPECT_FALSE(dialog_->PoolReady());
    EXPECT_TRUE(dialog_->Password().isEmpty());
    EXPECT_TRUE(shell_.messages.empty());
}

TEST_F(DialogTest, TabOrderFollowsTheLayoutTable) {
    const char* order[] = {
        "editKeyfile",        "editSiteName",  "editUsername",         "editMasterPassword",
        "editResult",         "comboLength",   "checkSymbols",         "checkHide",
        "buttonMount",        "buttonEncrypt", "buttonEmptyClipboard", "linkHome",
        "buttonExit",         "buttonCopy",    "buttonBrowse",         "buttonPasteSite",
        "buttonPasteUsername"};
    // The check comes before the Tab, so the first pass tests where the focus starts. The last
    // pass presses Tab on buttonPasteUsername, and the check after the loop shows that the chain
    // closes on the keyfile field.
    for (const char* name : order) {
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "editKeyfile");
}

// Without a pool, the handlers that check for one show the prompt; the master password and the
// length derive anyway, from an empty pool, which gives an empty password (masked when hiding).
TEST_F(DialogTest, BeforeAnyKeyfileThePromptOrAnEmptyResult) {
    // Each action gets the fixture as an argument, so the lambdas capture nothing and work on
    // whatever window the fixture holds when they run, not on the one that stood when the table
    // was built.
    struct Case {
        const char* what;
        bool hide;
        std::function<void(DialogTest&)> act;
        QString result;
    };
    const Case cases[] = {
        {"site name", false, [](DialogTest& t) { t.Type(t.Edit("editSiteName"), "x"); }, kPrompt},
        {"username", false, [](DialogTest& t) { t.Type(t.Edit("editUsername"), "x"); }, kPrompt},
        {"symbols", false, [](DialogTest& t) { t.Click("checkSymbols"); }, kPrompt},
        {"master password", false, [](DialogTest& t) { t.Type(t.Edit("editMasterPassword"), "x"); },
         ""},
        {"length", false,
         [](DialogTest& t) { QTest::keyClick(t.Find<QComboBox>("comboLength"), Qt::Key_Down); },
         ""},
        {"site name, hiding", true, [](DialogTest& t) { t.Type(t.Edit("editSiteName"), "x"); },
         kPrompt},
        {"master password, hiding", true,
         [](DialogTest& t) { t.Type(t.Edit("editMasterPassword"), "x"); }, kMask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already run SetUp once before the body; running it again drops what the
        // previous case left. Without it the username case would pass on the prompt that the site
        // name case had put into the field.
        SetUp();  // a fresh window for each case
        if (c.hide) Click("checkHide");
        c.act(*this);
        EXPECT_EQ(Text("editResult"), c.result);
        // Tested apart from the shown text because the two differ: in the last case the field
        // shows eight asterisks while the password behind them is empty.
        EXPECT_TRUE(dialog_->Password().isEmpty());
    }
}

// Typed text, including characters outside ASCII (converted to the Western code page before they
// are hashed), gives exactly the engine's password at every step.
TEST_F(DialogTest, ShowsTheEnginesPasswordOnEveryChange) {
    LoadKeyfile();
    ASSERT_TRUE(shell_.messages.empty());
    EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));
    // Loading derives at once from what the window holds at start-up: site name Facebook, no
    // username, no master password, length 15, symbols on. No field has to be touched first.
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));

    // The letters é, ü and ß have the same single byte in Latin-1 and Windows-1252, but the euro
    // sign exists only in the second. Texts with both kinds come out differently under the two
    // conversions.
    const QString site = QStringLiteral("café €uro"), user = QStringLiteral("Jürgen"),
                  master = QStringLiteral("ßecret €uro");
    // From here one input changes at a time and the earlier ones stay, so a failing line points to
    // a single handler. The expected value takes the master password before the username, although
    // the window has them the other way round.
    Retype("editSiteName", site);
    EXPECT_EQ(Text("editResult"), ExpectedQ(site));
    Retype("editUsername", user);
    EXPECT_EQ(Text("editResult"), ExpectedQ(site, {}, user));
    Retype("editMasterPassword", master);
    EXPECT_EQ(Text("editResult"), ExpectedQ(site, master, user));
    // End and Home jump to the two ends of the list, 64 and 6, so both limits of the length are
    // derived with all three texts filled.
    QTest::keyClick(Find<QComboBox>("comboLength"), Qt::Key_End);
    EXPECT_EQ(Text("editResult"), ExpectedQ(site, master, user, 64));
    QTest::keyClick(Find<QComboBox>("comboLength"), Qt::Key_Home);
    EXPECT_EQ(Text("editResult"), ExpectedQ(site, master, user, 6));
    Click("checkSymbols");
    EXPECT_EQ(Text("editResult"), ExpectedQ(site, master, user, 6, false));
    EXPECT_EQ(dialog_->Password(), Text("editResult"));

    // All three texts emptied: the password of the last text that was not empty stays.
    Retype("editSiteName", "");
    Retype("editUsername", "");
    EXPECT_EQ(Text("editResult"), ExpectedQ({}, master, {}, 6, false));
    // The step before still had the master password to derive from. This one leaves no text at
    // all, so no new password is made and the expected value is the same as in the step before.
    Retype("editMasterPassword", "");
    EXPECT_EQ(Text("editResult"), ExpectedQ({}, master, {}, 6, false));
}

TEST_F(DialogTest, HidingMasksEveryLengthWhileCopyTakesTheRealPassword) {
    LoadKeyfile();
    Click("checkHide");
    EXPECT_EQ(Text("editKeyfile"), kMask);
    EXPECT_EQ(Text("editResult"), kMask);
    auto* length = Find<QComboBox>("comboLength");
    // The list starts at 15, so it is taken to 6 first; each pass then ends with one Down, and the
    // loop walks all 59 lengths in step with n.
    QTest::keyClick(length, Qt::Key_Home);
    for (int n = kMinPasswordLength; n <= kMaxPasswordLength; ++n) {
        ASSERT_EQ(length->currentText(), QString::number(n));
        EXPECT_EQ(Text("editResult"), kMask) << n;
        Click("buttonCopy");
        // The mask looks the same at any length, so the clipboard is what shows that the password
        // behind it followed the length box.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), ExpectedQ("Facebook", {}, {}, n)) << n;
        QTest::keyClick(length, Qt::Key_Down);
    }
    // A keyfile chosen while hiding is on shows masked too.
    LoadKeyfile();
    EXPECT_EQ(Text("editKeyfile"), kMask);
    Click("checkHide");
    EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));
    // The length is 64 here: the loop's last Down was pressed on the last entry, where the box has
    // nowhere further to go.
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook", {}, {}, 64));
}

// The start-up texts never come back: with nothing chosen and nothing derived, both fields empty.
TEST_F(DialogTest, TogglingHidingBeforeAnyKeyfileLeavesBothFieldsEmpty) {
    Click("checkHide");
    EXPECT_EQ(Text("editKeyfile"), kMask);
    EXPECT_EQ(Text("editResult"), kMask);
    // Switching hiding off writes back the loaded path and the derived password, not the texts
    // that stood there before. Both are empty at this point, so both fields go blank.
    Click("checkHide");
    EXPECT_EQ(Text("editKeyfile"), "");
    EXPECT_EQ(Text("editResult"), "");
}

// The keyfile field always names the file the pool holds: after a load, a refused load (which
// puts the loaded path back, or the prompt when nothing was loaded), a mount, and Enter in the
// field, which loads the path typed there.
TEST_F(DialogTest, TheKeyfileFieldNamesWhatThePoolHolds) {
    // Not the same text as kPrompt: this one belongs to the keyfile field, kPrompt to the result
    // field.
    const QString prompt =
        QStringLiteral("Drag and drop the key file( any file larger than 50KB ) here.");
    const auto other = dir_.Write("other.bin", PatternBytes(60'000, 8));
    const auto small = dir_.Write("small.bin", PatternBytes(1'000, 4));
    const QString typedOther = QPath(other), typedSmall = QPath(small);
    struct Step {
        const char* what;
        std::function<void()> act;
        QString shown;
        std::filesystem::path pool;  // the keyfile the password comes from; empty: none
    };
    // The steps share one window and build on each other, so their order matters. The refused
    // typed path, for example, must bring back other.bin, because the step before it loaded that
    // file; put ahead of that step, it would have to bring back keyfile.bin.
    const Step steps[] = {
        {"refused before any load", [&] { Browse(typedSmall); }, prompt, {}},
        {"loaded", [&] { LoadKeyfile(); }, QPath(keyfile_), keyfile_},
        {"refused after a load", [&] { Browse(typedSmall); }, QPath(keyfile_), keyfile_},
        {"Enter on a typed path",
         [&] {
             Retype("editKeyfile", typedOther);
             QTest::keyClick(Edit("editKeyfile"), Qt::Key_Return);
         },
         typedOther, other},
        {"Enter on a refused typed path",
         [&] {
             Retype("editKeyfile", typedSmall);
             QTest::keyClick(Edit("editKeyfile"), Qt::Key_Return);
         },
         typedOther, other},
        {"dropped", [&] { Drop(dialog_.get(), {QUrl::fromLocalFile(QPath(keyfile_))}); },
         QPath(keyfile_), keyfile_},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        shell_.messages.clear();
        step.act();
        EXPECT_EQ(Text("editKeyfile"), step.shown);
        if (step.pool.empty()) {
            EXPECT_FALSE(dialog_->PoolReady());
        } else {
            // The field could name one file while the pool holds another. Deriving the password
            // anew from the file the step names and comparing it with the result ties the two
            // together.
            EXPECT_EQ(Text("editResult"),
                      QString::fromStdString(Expected(step.pool, QStringLiteral("Facebook"))));
        }
        EXPECT_TRUE(dialog_->isVisible());  // Enter in the field closes nothing
    }
}

TEST_F(DialogTest, RefusedKeyfileIsSaidAndTheEarlierPoolStays) {
    // One byte less than 50 * 1024 = 51,200. A limit counted as 50,000 bytes would accept this
    // file and fail the case.
    const auto small = dir_.Write("small.bin", PatternBytes(51'199, 9));
    const auto missing = dir_.path() / "missing.bin";
    struct Case {
        std::filesystem::path file;
        const char* message;
    };
    for (const Case& c :
         {Case{small, "The File size is too small."}, Case{missing, "The file does not exist."}}) {
        SCOPED_TRACE(c.message);
        // Both files need a window that has loaded nothing, and the message counts below, 1 and
        // then 2, start from zero for each of them.
        SetUp();
        Browse(QPath(c.file));  // before any keyfile: still no pool
        ASSERT_EQ(shell_.messages.size(), 1u);
        EXPECT_FALSE(dialog_->PoolReady());

        LoadKeyfile();
        const QString first = Text("editResult");
        bool cursorWasNormal = false;
        // The cursor is sampled while the message is up. A look after Browse returns would come
        // too late to tell whether the busy cursor was still there behind the box.
        shell_.whileMessageShown = [&] {
            cursorWasNormal = QGuiApplication::overrideCursor() == nullptr;
        };
        Browse(QPath(c.file));
        ASSERT_EQ(shell_.messages.size(), 2u);
        const ShownMessage& shown = shell_.messages.back();
        EXPECT_EQ(shown.owner, dialog_.get());
        EXPECT_EQ(shown.icon, MessageIcon::Critical);
        EXPECT_EQ(shown.caption, "Error");
        EXPECT_EQ(shown.text, c.message);
        EXPECT_TRUE(cursorWasNormal);
        EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));
        EXPECT_EQ(Text("editResult"), first);
        // An unchanged result could be nothing more than old text left in the field. A new site
        // name forces a derivation, which gives the expected password only if the first keyfile's
        // pool is still in place.
        Retype("editSiteName", "example.org");
        EXPECT_EQ(Text("editResult"), ExpectedQ("example.org"));
    }
}

TEST_F(DialogTest, BrowseOffersAllFilesAndCancelChangesNothing) {
    Click("buttonBrowse");  // no answer: cancelled
    // The recorded filter shows that the picker was really asked for; without it, a Browse button
    // that did nothing would pass the checks below as well.
    ASSERT_EQ(shell_.filters.size(), 1u);
    EXPECT_EQ(shell_.filters[0], "All Files (*)");
    EXPECT_EQ(Text("editKeyfile"), "Drag and drop the key file( any file larger than 50KB ) here.");
    EXPECT_EQ(Text("editResult"), "The converted password will be shown here.");
    EXPECT_TRUE(shell_.messages.empty());
}

// A path longer than the old 256-character field limit is shown whole and every later pull
// still reads the fields after the keyfile field.
TEST_F(DialogTest, LongKeyfilePathDoesNotStopLaterPulls) {
    std::filesystem::path deep = dir_.path();
    // Six folder names of 50 characters with their separators make 306, past 256 even before the
    // temporary folder and the file name are added.
    for (int i = 0; i < 6; ++i) deep /= std::string(50, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(keyfile_, deep / "keyfile.bin");
    const QString path = QPath(deep / "keyfile.bin");
    ASSERT_GT(path.size(), 300);

    Browse(path);
    EXPECT_EQ(Text("editKeyfile"), path);
    // The path is read ahead of the username. A pull that stopped at the long path would derive
    // without alice and give a different password.
    Retype("editUsername", "alice");
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook", {}, "alice"));
    Click("checkSymbols");
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook", {}, "alice", 15, false));
    Click("checkHide");
    EXPECT_EQ(Text("editResult"), kMask);
    EXPECT_TRUE(shell_.messages.empty());
    Click("buttonExit");
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(DialogTest, DropOfOneFileLoadsItTwoFilesChangeNothing) {
    const auto other = dir_.Write("other.bin", PatternBytes(70'000, 8));
    // Two files are taken when the drag enters the window and turned down at the drop, hence
    // entered is true and dropped is false.
    const DropOutcome two = Drop(
        dialog_.get(), {QUrl::fromLocalFile(QPath(keyfile_)), QUrl::fromLocalFile(QPath(other))});
    EXPECT_TRUE(two.entered);
    EXPECT_FALSE(two.dropped);
    EXPECT_EQ(Text("editKeyfile"), "Drag and drop the key file( any file larger than 50KB ) here.");
    EXPECT_FALSE(dialog_->PoolReady());

    EXPECT_TRUE(Drop(dialog_.get(), {QUrl::fromLocalFile(QPath(keyfile_))}).dropped);
    EXPECT_EQ(Text("editKeyfile"), QPath(keyfile_));
    EXPECT_EQ(Text("editResult"), ExpectedQ("Facebook"));
    EXPECT_TRUE(shell_.messages.empty());
    // The text fields leave file drops to the window instead of taking the path as text.
    EXPECT_FALSE(Edit("editSiteName")->acceptDrops());
}

// In a move, the program the drag came from is expected to remove the original afterwards, which
// would cost the user the keyfile.
TEST_F(DialogTest, DropsAreTakenAsACopyOrALinkNeverAMove) {
    // The field names what is loaded, so both files must load.
    dir_.Write("keyfile.bin.other", PatternBytes(60'000, 8));
    ExpectDropsTakenAsCopyOrLink(dialog_.get(), QPath(keyfile_),
                                 [&] { return Text("editKeyfile"); });
}

TEST_F(DialogTest, ExitAndTheCloseBoxEndTheDialog) {
    Click("buttonExit");
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);

    // The first window has already ended with its own result, so the close box gets a fresh one.
    // The two ways out differ in that result: Accepted for Exit, Rejected for the close box.
    SetUp();
    dialog_->close();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

TEST_F(DialogTest, MnemonicsPressTheirButtons) {
    // The answer has to be waiting before Alt+B opens the picker, since a picker without one
    // counts as cancelled.
    shell_.fileAnswers.push_back(QPath(keyfile_));
    QTest::keyClick(dialog_.get(), Qt::Key_B, Qt::AltModifier);
    // Qt answers a mnemonic with an animated click that takes effect a moment after the key event,
    // so each result is waited for instead of being read at once.
    ASSERT_TRUE(WaitFor([&] { return Text("editKeyfile") == QPath(keyfile_); }));
    QTest::keyClick(dialog_.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return Text("editResult") == kMask; }));
    QTest::keyClick(dialog_.get(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return !Find<QCheckBox>("checkSymbols")->isChecked(); }));
    // Exit comes last because it hides the window that the other keys are sent to.
    QTest::keyClick(dialog_.get(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return !dialog_->isVisible(); }));
}

}  // namespace
}  // namespace tessaro::test
