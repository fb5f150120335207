// The window wipes what held a secret once it lets go of it: the Encrypt dialog its copies of the
// seal password; the main window every password it derived or showed, the one on the clipboard,
// and the master password as it is typed. What still holds one is locked in memory.
#include <QClipboard>
#include <QGuiApplication>

#include "dialog_fixture.h"
#include "dlg_encrypt.h"
#include "locked_memory.h"
#include "memory_scan.h"
#include "qt_text.h"
#include "wipe_recorder.h"

namespace tessaro::test {
namespace {

class WipeTest : public DialogTest {
protected:
    // The password now derived, as the bytes of its UTF-16 text; the copy asked for is wiped.
    std::string PasswordBytes() {
        QString password = dialog_->Password();
        std::string bytes(reinterpret_cast<const char*>(password.constData()),
                          static_cast<std::size_t>(password.size()) * sizeof(QChar));
        WipeString(password);
        return bytes;
    }
};

TEST_F(WipeTest, EncryptDialogWipesItsPasswordCopies) {
    const auto host = dir_.Write("host.jpg", PatternBytes(3000, 4));
    LoadKeyfile();
    Click("buttonEncrypt");
    auto* encrypt = dialog_->findChild<CDlgEncrypt*>();
    ASSERT_NE(encrypt, nullptr);
    for (const char* name : {"editPassword", "editRetype"}) {
        QLineEdit* field = encrypt->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        Type(field, QStringLiteral("Ui-Seal-Pw\u00e9"));
    }
    shell_.saveAnswers.push_back(QPath(host));
    WipeRecorder wiped;
    wiped.Watch("password, UTF-16", std::u16string_view(u"Ui-Seal-Pw\u00e9"));
    wiped.Watch("password, narrow", std::string("Ui-Seal-Pw\xe9"));
    Click(encrypt->findChild<QPushButton*>(QStringLiteral("buttonOk")));
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Information);  // sealed
    EXPECT_GT(std::filesystem::file_size(host), 3000u);
    EXPECT_EQ(wiped.NotWiped(), std::vector<std::string>{});
    // The password and the retyped password: two copies of the UTF-16 text.
    EXPECT_GE(wiped.Count("password, UTF-16"), 2);
}

// Two derivations and a Copy. The second derivation wipes the first password wherever the window
// kept it: the member, the shown text, and the result field's text and the text it draws. The
// clipboard keeps its own copy until a later Copy replaces it, which wipes that one too.
TEST_F(WipeTest, EachPasswordIsWipedWhenTheWindowLetsGoOfIt) {
    LoadKeyfile();
    Retype("editSiteName", QStringLiteral("first.example"));
    WipeRecorder wiped;
    wiped.Watch("first", PasswordBytes());
    Click("buttonCopy");
    EXPECT_EQ(wiped.Count("first"), 0);
    Retype("editSiteName", QStringLiteral("second.example"));
    EXPECT_GE(wiped.Count("first"), 4);
    const int beforeCopy = wiped.Count("first");
    wiped.Watch("second", PasswordBytes());
    Click("buttonCopy");
    EXPECT_EQ(wiped.Count("first"), beforeCopy + 1) << "the clipboard's copy";
    Click("buttonEmptyClipboard");
    EXPECT_EQ(wiped.Count("second"), 1) << "the clipboard's copy";
    dialog_.reset();
    EXPECT_GE(wiped.Count("second"), 5);
}

// Nothing of an earlier password is left anywhere in memory, freed or not: not of one replaced
// by a derivation, nor of one the clipboard held. The master password's keystrokes leave nothing
// of the typed text behind either.
TEST_F(WipeTest, NoCopyOfAnEarlierPasswordIsLeftInMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory is too large to scan";
#endif
    LoadKeyfile();
    Retype("editSiteName", QStringLiteral("first.example"));
    const std::string first = PasswordBytes();
    Click("buttonCopy");
    Retype("editSiteName", QStringLiteral("second.example"));
    EXPECT_EQ(CountInMemory(first), 1) << "only the clipboard holds it";
    Click("buttonEmptyClipboard");
    EXPECT_EQ(CountInMemory(first), 0);

    // A literal lies in read-only memory, which the scan leaves out.
    const QString master = QStringLiteral("Wipe-Master-Text");
    Retype("editMasterPassword", master);
    // The text typed so far, one character short: every keystroke left such a buffer.
    const std::string typing(reinterpret_cast<const char*>(master.constData()),
                             static_cast<std::size_t>(master.size() - 1) * sizeof(QChar));
    Retype("editMasterPassword", QString());
    EXPECT_EQ(CountInMemory(typing), 0);
}

// With a keyfile loaded and a password shown, every string that holds it is locked in memory:
// the result field's text and the text it draws, and the master password field's text.
TEST_F(WipeTest, ThePasswordStringsAreLockedInMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer turns mlock into a no-op";
#endif
    LoadKeyfile();
    Retype("editMasterPassword", QStringLiteral("locked master"));
    const long before = LockedKiB();
    QLineEdit* result = Edit("editResult");
    EXPECT_EQ(result->text(), dialog_->Password());
    EXPECT_TRUE(IsLockedPage(result->text().constData()));
    EXPECT_TRUE(IsLockedPage(result->displayText().constData()));
    EXPECT_TRUE(IsLockedPage(Edit("editMasterPassword")->text().constData()));
    EXPECT_GE(before, 28);  // the pool, and the strings
}

}  // namespace
}  // namespace tessaro::test
